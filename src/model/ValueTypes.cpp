#include "model/ValueTypes.h"

#include "model/Names.h"

namespace pellorin::model {

namespace {

using Shape = Value::Shape;

// Members that an object's users reach through it.
bool IsObjectMember(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::Control:
    case SymbolKind::Sub:
    case SymbolKind::Function:
    case SymbolKind::Property:
    case SymbolKind::Variable: return true;
    default: return false;
    }
}

}  // namespace

bool NamesItsType(const Symbol& symbol, bool indexed) {
    switch (symbol.kind) {
    case SymbolKind::Control: return indexed == !symbol.indexes.empty();
    case SymbolKind::Variable:
    case SymbolKind::Constant:
    case SymbolKind::Local:
    case SymbolKind::Parameter:
    case SymbolKind::Field: return indexed == symbol.array;
    case SymbolKind::Function:
    case SymbolKind::Property:
    case SymbolKind::Declare: return !symbol.array;
    default: return false;
    }
}

Value ValueTypes::InstanceOf(SymbolId type) const {
    if (type == kNoSymbol) return {};
    switch (symbols_[type].kind) {
    case SymbolKind::Class:
    case SymbolKind::Form:
    case SymbolKind::UserControl: return Value::Of(Shape::Object, type);
    case SymbolKind::Type: return Value::Of(Shape::Record, type);
    default: return {};
    }
}

Value ValueTypes::ValueOf(SymbolId id, bool indexed) const {
    const Symbol& symbol = symbols_[id];
    switch (symbol.kind) {
    case SymbolKind::Form: return indexed ? Value{} : Value::Of(Shape::Object, id);
    case SymbolKind::Class:
        // A class with VB_PredeclaredId = True is named by its default instance, as a form is.
        return indexed || !files_[symbol.file].header.IsTrue("VB_PredeclaredId") ? Value{} : Value::Of(Shape::Object, id);
    case SymbolKind::Module: return indexed ? Value{} : Value::Of(Shape::Module, id);
    case SymbolKind::Enum: return indexed ? Value{} : Value::Of(Shape::Enum, id);
    default: return NamesItsType(symbol, indexed) ? InstanceOf(symbol.typeSymbol) : Value{};
    }
}

SymbolId ValueTypes::MemberOf(const Value& value, const std::string& key, const SourceFile* from, bool typeName) const {
    switch (value.shape) {
    case Shape::Object: return ObjectMember(value.symbol, key, from);
    case Shape::Record: return Field(value.symbol, key);
    case Shape::Module: return ModuleMember(value.symbol, key, from);
    case Shape::Enum: return EnumMember(value.symbol, key);
    case Shape::Project: {
        if (from == nullptr) return kNoSymbol;
        if (typeName) return types_.Named(*from, key);
        const auto named = tables_.Files(key);
        return named.size() == 1 ? named.front() : kNoSymbol;
    }
    case Shape::Unknown: break;
    }
    return kNoSymbol;
}

SymbolId ValueTypes::ObjectMember(SymbolId object, const std::string& key, const SourceFile* from) const {
    const SourceFile& owner = files_[symbols_[object].file];
    const SymbolId id = owner.Member(key);
    if (id == kNoSymbol) return kNoSymbol;
    const Symbol& found = symbols_[id];
    if (found.scope != owner.symbol || !IsObjectMember(found.kind)) return kNoSymbol;
    if (from != nullptr && owner.id == from->id) return id;  // Me, or another instance of the same class
    if (!found.IsPublic()) return kNoSymbol;
    // The controls on a user control are its own; a form's are reached from outside.
    return found.kind != SymbolKind::Control || symbols_[owner.symbol].kind == SymbolKind::Form ? id : kNoSymbol;
}

SymbolId ValueTypes::ModuleMember(SymbolId module, const std::string& key, const SourceFile* from) const {
    const SourceFile& owner = files_[symbols_[module].file];
    const SymbolId id = owner.Member(key);
    if (id == kNoSymbol) return kNoSymbol;
    const Symbol& found = symbols_[id];
    if (found.scope != owner.symbol) return kNoSymbol;  // enum members are not reached through their file
    return found.IsPublic() || (from != nullptr && owner.id == from->id) ? id : kNoSymbol;
}

// A Type's fields follow it.
SymbolId ValueTypes::Field(SymbolId type, const std::string& key) const {
    const SymbolId end = files_[symbols_[type].file].endSymbol;
    for (SymbolId id = type + 1; id < end && symbols_[id].scope == type; ++id) {
        if (symbols_[id].kind == SymbolKind::Field && EqualsIgnoringAsciiCase(symbols_[id].name, key)) return id;
    }
    return kNoSymbol;
}

SymbolId ValueTypes::EnumMember(SymbolId enumeration, const std::string& key) const {
    for (SymbolId id : tables_.EnumMembers(key)) {
        if (symbols_[id].scope == enumeration) return id;
    }
    return kNoSymbol;
}

}  // namespace pellorin::model
