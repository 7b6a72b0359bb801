#pragma once

#include <string_view>

#include "model/SourceFile.h"

namespace pellorin::site {

// What a file is, as a reader calls it: "Form", "MDI form", "Module", "Class", "User control" ...
std::string_view FileKindLabel(const model::SourceFile& file);
// "Form" ... in the plural, for the index's counts.
std::string_view FileKindPlural(model::EntryKind kind);
// What a symbol is: "Sub", "Function", "Property Get/Let", "Control", "Enum member" ...
std::string SymbolKindLabel(const model::Symbol& symbol);
bool IsProcedure(model::SymbolKind kind);  // Sub, Function, Property

}  // namespace pellorin::site
