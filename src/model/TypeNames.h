#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectTables.h"
#include "model/SourceFile.h"

namespace pellorin::model {

// What a type name after As, New or Implements names in the project: a class, form or user control,
// or a Type or Enum (the file's own first, then the Public ones); "Project.Class" when Project is
// this project. Library types ("VB.TextBox", "ADODB.Recordset", "Long") name nothing.
class TypeNames {
public:
    TypeNames(const std::vector<Symbol>& symbols, const ProjectTables& tables, std::string projectKey)
        : symbols_(symbols), tables_(tables), projectKey_(std::move(projectKey)) {}

    // The type `key` (a name key) names for code of `from`, or kNoSymbol.
    SymbolId Named(const SourceFile& from, const std::string& key) const;
    // The type a declaration's written type names: "clsOrder", "Orders.clsOrder", "Rec()".
    SymbolId Written(const SourceFile& from, std::string_view written) const;
    // Whether `key` is this project's name, the qualifier of Project.Class.
    bool IsProject(const std::string& key) const { return !projectKey_.empty() && key == projectKey_; }

private:
    const std::vector<Symbol>& symbols_;
    const ProjectTables& tables_;
    std::string projectKey_;
};

// Gives each declaration of `file` that names a type of the project its typeSymbol. Writes only the
// file's own symbols, so files can be bound side by side.
void BindDeclaredTypes(const SourceFile& file, std::vector<Symbol>& symbols, const TypeNames& types);

}  // namespace pellorin::model
