#pragma once

#include <vector>

#include "model/ProjectTables.h"
#include "model/SourceFile.h"
#include "model/TypeNames.h"
#include "model/ValueTypes.h"

namespace pellorin::model {

// What the resolution of one file reads besides the file itself.
struct ResolutionScope {
    const std::vector<SourceFile>& files;
    const std::vector<Symbol>& symbols;
    const ProjectTables& tables;
    const TypeNames& types;
    const ValueTypes& values;
};

// Links every name used in the code of `file` to its definition, and stores the uses in
// file.references. An unqualified name is looked up in the procedure's parameters and locals
// (which shadow), then in the file's own members and controls, then among the Public members of
// the standard modules when exactly one defines it, then among the names of files. A name after
// "." or "!" is looked up in what the expression before it is known to be, step by step along the
// chain: a module, an Enum, an object of a class, form or user control, a Type's value; `.name`
// inside With in the With's expression. GoTo, GoSub and Resume name labels of their procedure.
// What is not known (a library object, Object, Variant) leaves its members unlinked.
void ResolveUses(SourceFile& file, const ResolutionScope& scope);

}  // namespace pellorin::model
