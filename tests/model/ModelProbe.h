#pragma once

#include <string>
#include <string_view>

#include "model/ProjectModel.h"

namespace pellorin::model::testing {

// A symbol as "VbName.Name" of its file, or "VbName" for a file's own symbol; a local, parameter,
// label or field as "VbName.Scope.Name".
std::string Describe(const ProjectModel& model, SymbolId symbol);

// The symbol the `occurrence`-th (from 0) whole word `word` links to, on the first line of the file
// named `vbName` that holds `lineText`: its Describe(), "-" when it links nowhere, or a message
// saying what was not found.
std::string LinkAt(const ProjectModel& model, std::string_view vbName, std::string_view lineText, std::string_view word,
                   int occurrence = 0);

// The reference that LinkAt finds, or null.
const Reference* ReferenceAt(const ProjectModel& model, std::string_view vbName, std::string_view lineText,
                             std::string_view word, int occurrence = 0);

// Describe() of what the procedure `procedure` of the file named `vbName` handles the events of.
std::string HandledBy(const ProjectModel& model, std::string_view vbName, std::string_view procedure);

const SourceFile* FileNamed(const ProjectModel& model, std::string_view vbName);
// The symbol of this name in the file named `vbName`, or kNoSymbol.
SymbolId SymbolNamed(const ProjectModel& model, std::string_view vbName, std::string_view name);

}  // namespace pellorin::model::testing
