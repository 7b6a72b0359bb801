#pragma once

#include <cstdint>
#include <vector>

#include "model/Statement.h"
#include "model/Symbol.h"

namespace pellorin::model {

// Where a statement stands: the block it is in decides what a bare name at its start defines.
enum class Block : std::uint8_t { Module, Procedure, TypeBody, EnumBody };

enum class StatementKind : std::uint8_t {
    Code,            // everything that only uses names
    Ignored,         // Option, Attribute, Def<type>, #If and #Const lines: no names of the project
    ProcedureStart,  // Sub, Function, Property Get/Let/Set
    ProcedureEnd,    // End Sub, End Function, End Property
    Declare,
    Event,
    Variables,  // module level Dim, Public, Private, Global
    Constants,  // module level Const
    Locals,     // Dim, Static, Const inside a procedure
    TypeStart,
    TypeMember,
    EnumStart,
    EnumMember,
    BlockEnd,  // End Type, End Enum
    Implements,
};

struct StatementShape {
    StatementKind kind = StatementKind::Code;
    Visibility visibility = Visibility::Private;
    SymbolKind symbolKind = SymbolKind::Variable;  // of what the names define
    PropertyAccessor accessor = kGet;              // of a property procedure
    std::vector<std::size_t> names;                // tokens that define a name
    std::vector<std::size_t> withEvents;           // those of `names` declared WithEvents
    std::vector<std::size_t> parameters;           // parameter names of a procedure, Declare or Event
};

// What `statement` declares, read from its keywords; default visibilities as Visual Basic has
// them (procedures, Declares, Types and Enums are Public, Dim and Const at module level Private).
StatementShape ShapeOf(const Statement& statement, Block block);

}  // namespace pellorin::model
