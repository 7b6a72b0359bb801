#pragma once

#include <vector>

#include "model/ProjectTables.h"
#include "model/SourceFile.h"

namespace pellorin::model {

// What the resolution of one file reads besides the file itself.
struct ResolutionScope {
    const std::vector<SourceFile>& files;
    const std::vector<Symbol>& symbols;
    const ProjectTables& tables;
};

// Links every name used in the code of `file` to its definition, as the compiler would find it
// without knowing types, and stores the uses in file.references. An unqualified name is looked up
// in the procedure's parameters and locals (which shadow and get no link), then in the file's own
// members and controls, then among the Public members of the standard modules when exactly one
// defines it, then among the names of files. A qualified name is looked up in what its qualifier
// names: a module, a form, Me or an Enum; a member of anything else stays unlinked.
void ResolveUses(SourceFile& file, const ResolutionScope& scope);

}  // namespace pellorin::model
