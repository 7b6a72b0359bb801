#include "model/TypeNames.h"

#include "model/Names.h"

namespace pellorin::model {

namespace {

bool IsObjectType(SymbolKind kind) {
    return kind == SymbolKind::Class || kind == SymbolKind::Form || kind == SymbolKind::UserControl;
}

bool IsRecordOrEnum(SymbolKind kind) { return kind == SymbolKind::Type || kind == SymbolKind::Enum; }

}  // namespace

SymbolId TypeNames::Named(const SourceFile& from, const std::string& key) const {
    const SymbolId own = from.Member(key);
    if (own != kNoSymbol && IsRecordOrEnum(symbols_[own].kind)) return own;
    const auto types = tables_.Types(key);
    if (!types.empty()) return types.size() == 1 ? types.front() : kNoSymbol;
    const auto named = tables_.Files(key);
    return named.size() == 1 && IsObjectType(symbols_[named.front()].kind) ? named.front() : kNoSymbol;
}

SymbolId TypeNames::Written(const SourceFile& from, std::string_view written) const {
    if (written.ends_with("()")) written.remove_suffix(2);
    const std::size_t dot = written.find('.');
    if (dot != std::string_view::npos) {
        if (!IsProject(NameKey(written.substr(0, dot)))) return kNoSymbol;
        written.remove_prefix(dot + 1);
    }
    for (char c : written) {
        if (!IsNameChar(c) && c != '[' && c != ']') return kNoSymbol;  // String * 20
    }
    return written.empty() ? kNoSymbol : Named(from, NameKey(written));
}

void BindDeclaredTypes(const SourceFile& file, std::vector<Symbol>& symbols, const TypeNames& types) {
    for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
        Symbol& symbol = symbols[id];
        if (!symbol.type.empty()) symbol.typeSymbol = types.Written(file, symbol.type);
    }
}

}  // namespace pellorin::model
