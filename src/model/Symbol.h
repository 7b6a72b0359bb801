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
};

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
    SymbolId scope = kNoSymbol;    // the file's symbol, or the Enum of an enum member; none for a file
    SymbolId handles = kNoSymbol;  // an event procedure: the control, file or WithEvents variable it handles
    SymbolId implements = kNoSymbol;  // I_Member of a file that Implements I: I's Member (or I when unknown)
    bool withEvents = false;          // a variable declared WithEvents
    std::uint8_t accessors = 0;       // properties: PropertyAccessor bits
    std::vector<int> indexes;         // a control array: the Index of each element, in header order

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
