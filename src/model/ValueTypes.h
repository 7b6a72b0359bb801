#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ProjectTables.h"
#include "model/SourceFile.h"
#include "model/TypeNames.h"

namespace pellorin::model {

// What the expression before a "." or "!" is known to be, as far as it decides what the name
// after it names. Anything else (a library object, Object, Variant, a number) is Unknown: its
// members stay unlinked.
struct Value {
    enum class Shape : std::uint8_t {
        Unknown,
        Object,   // an instance of the class, form or user control `symbol`; Me; a form's default instance
        Record,   // a value of the Type `symbol`
        Module,   // the module `symbol`, qualifying its members
        Enum,     // the Enum `symbol`, qualifying its members
        Project,  // this project's name, qualifying its types and files
    };
    Shape shape = Shape::Unknown;
    SymbolId symbol = kNoSymbol;

    static Value Of(Shape shape, SymbolId symbol) { return {shape, symbol}; }
    bool Known() const { return shape != Shape::Unknown; }
};

// Whether naming `symbol` gives a value of its declared type: a variable, constant, parameter,
// local or field as it is (an array only with "(" after it, `indexed`), a control (an element of a
// control array only with its index), a Function's or Property Get's result unless an array.
bool NamesItsType(const Symbol& symbol, bool indexed);

// The step from one value of a member chain to the next, read from declarations only.
class ValueTypes {
public:
    ValueTypes(const std::vector<SourceFile>& files, const std::vector<Symbol>& symbols, const ProjectTables& tables,
               const TypeNames& types)
        : files_(files), symbols_(symbols), tables_(tables), types_(types) {}

    // What naming `symbol` gives: its declared type's value, a Function's or Property Get's result,
    // a control's type, a form's default instance, a module or Enum qualifier. `indexed` when "("
    // follows: an element of an array or control array, or a call with arguments.
    Value ValueOf(SymbolId symbol, bool indexed) const;
    // A value of the type `type`: an object of a class, form or user control, a Type's record.
    Value InstanceOf(SymbolId type) const;
    // The member named `key` of `value`, as code of `from` may reach it, or kNoSymbol. Code of another
    // project of a group (`from` null) reaches only Public members.
    SymbolId MemberOf(const Value& value, const std::string& key, const SourceFile* from, bool typeName) const;

private:
    SymbolId ObjectMember(SymbolId object, const std::string& key, const SourceFile* from) const;
    SymbolId ModuleMember(SymbolId module, const std::string& key, const SourceFile* from) const;
    SymbolId Field(SymbolId type, const std::string& key) const;
    SymbolId EnumMember(SymbolId enumeration, const std::string& key) const;

    const std::vector<SourceFile>& files_;
    const std::vector<Symbol>& symbols_;
    const ProjectTables& tables_;
    const TypeNames& types_;
};

}  // namespace pellorin::model
