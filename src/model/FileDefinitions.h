#pragma once

#include <string>
#include <vector>

#include "model/SourceFile.h"

namespace pellorin::model {

// What one file defines, with symbol ids counted from 0 within the file (0 is the file's own
// symbol). The project-wide table renumbers them.
struct FileDefinitions {
    std::vector<Symbol> symbols;
    std::vector<std::string> implementsKeys;  // name keys of the interfaces its Implements lines name
};

// Collects the symbols `file` defines: the file itself, its controls, procedures, Declares, Events,
// module-level variables and constants, Types, Enums and enum members. Fills in the file's
// procedure blocks, member table (with ids within the file), string literals, and binds its event
// procedures to what raises them. Reads and writes nothing but `file`.
FileDefinitions CollectDefinitions(SourceFile& file);

}  // namespace pellorin::model
