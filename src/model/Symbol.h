#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace pellorin::model {

using SymbolId = std::uint32_t;
using FileId = std::uint32_t;
inline constexpr SymbolId kNoSymbol = std::numeric_limits<SymbolId>::max();

enum class SymbolKind : std::uint8_t {
    File,  // a property page, user document or designer
    Form,  // MDI forms too
    Module,
    Class,
    UserControl,
    Control,  // one symbol for all elements of a control array
    Sub,
    Function,
    Property,  // Get, Let and Set of one name are one symbol
    Declare,
    Event,
    Variable,
    Constant,
    Type,
    Enum,
    EnumMember,
    Local,      // a variable or constant declared in a procedure
    Parameter,  // of a procedure
    Label,      // a line label or line number of a procedure
    Field,      // of a Type
};

// Symbols of one procedure: only its own code names them.
inline bool IsProcedureLevel(SymbolKind kind) {
    return kind == SymbolKind::Local || kind == SymbolKind::Parameter || kind == SymbolKind::Label;
}

// Symbols that live inside a procedure or a Type: only code there (or through the Type) names them.
inline bool IsInnerKind(SymbolKind kind) {
    return kind == SymbolKind::Local || kind == SymbolKind::Parameter || kind == SymbolKind::Label ||
           kind == SymbolKind::Field;
}

const char* SymbolKindName(SymbolKind kind);  // "file", "form", ... "enummember"

enum class Visibility : std::uint8_t { Private, Public, Friend };

// Which of Property Get, Let and Set a property has.
enum PropertyAccessor : std::uint8_t { kGet = 1, kLet = 2, kSet = 4 };

struct Symbol {
    std::string name;  // as spelled where it is defined, without brackets or type suffix
    SymbolKind kind;
    Visibility visibility;
    FileId file;
    std::uint32_t line;    // 1-based
    std::uint32_t column;  // 1-based byte column of the name
    SymbolId scope = kNoSymbol;    // the file's symbol, the Enum of an enum member, the procedure of a
                                   // local, parameter or label, the Type of a field; none for a file
    SymbolId handles = kNoSymbol;  // an event procedure: the control, file or WithEvents variable it handles
    SymbolId implements = kNoSymbol;  // I_Member of a file that Implements I: I's Member (or I when unknown)
    SymbolId handlesEvent = kNoSymbol;  // an event procedure: the project's Event it handles
    bool withEvents = false;          // a variable declared WithEvents
    std::uint8_t accessors = 0;       // properties: PropertyAccessor bits
    std::vector<int> indexes;         // a control array: the Index of each element, in header order
    // The declared type as written: "pdLayer", "Long()", "String * 20", "VB.TextBox" for a control;
    // a Function's or Property Get's result; empty when none is written or implied.
    std::string type;
    SymbolId typeSymbol = kNoSymbol;  // the class, form, user control, Type or Enum `type` names
    bool array = false;               // declared with (), or a Function returning an array

    bool IsPublic() const { return visibility != Visibility::Private; }
};

// How a use stands in its statement, where that is cheap to see.
enum class UseKind : std::uint8_t {
    Plain,
    Call,      // first word of a statement, or after Call: a call (or, for an array, an assignment)
    New,       // after New
    TypeName,  // after As or Implements
    Show,      // X in X.Show
    Load,      // after Load
    Unload,    // after Unload
    Result,    // a Function's or Property Get's own name inside it: its return value, not a call
};

const char* UseKindName(UseKind kind);

// A use of a symbol in code.
struct Reference {
    SymbolId symbol;
    FileId file;
    std::uint32_t line;    // 1-based
    std::uint32_t column;  // 1-based byte column of the name (after "[" for a bracketed one)
    std::uint32_t length;  // bytes of the name, brackets and type suffix left out
    SymbolId enclosing;    // the procedure the use is in; kNoSymbol at module level
    UseKind use;
};

}  // namespace pellorin::model
