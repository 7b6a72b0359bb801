#include "model/EventBinding.h"

#include "model/Names.h"

namespace pellorin::model {

namespace {

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && EqualsIgnoringAsciiCase(text.substr(text.size() - ending.size()), ending);
}

// The word event procedures of the file's own events begin with.
std::string_view OwnEventPrefix(const SourceFile& file) {
    switch (file.entry.kind) {
    case EntryKind::Form:
        return !file.header.objects.empty() && EndsWith(file.header.objects.front().type, "MDIForm") ? "mdiform"
                                                                                                      : "form";
    case EntryKind::Class: return "class";
    case EntryKind::UserControl: return "usercontrol";
    case EntryKind::PropertyPage: return "propertypage";
    case EntryKind::UserDocument: return "userdocument";
    default: return {};
    }
}

SymbolId Source(const SourceFile& file, const std::vector<Symbol>& symbols, const std::string& prefix) {
    if (prefix == OwnEventPrefix(file)) return file.symbol;
    const SymbolId member = file.Member(prefix);
    if (member == kNoSymbol) return kNoSymbol;
    const Symbol& symbol = symbols[member];
    return symbol.kind == SymbolKind::Control || symbol.withEvents ? member : kNoSymbol;
}

}  // namespace

void BindEventProcedures(const SourceFile& file, std::vector<Symbol>& symbols) {
    for (Symbol& symbol : symbols) {
        if (symbol.kind != SymbolKind::Sub) continue;
        const std::string key = NameKey(symbol.name);
        for (std::size_t at = key.rfind('_'); at != std::string::npos && at > 0; at = key.rfind('_', at - 1)) {
            const SymbolId source = Source(file, symbols, key.substr(0, at));
            if (source != kNoSymbol) {
                symbol.handles = source;
                break;
            }
        }
    }
}

void BindHandledEvents(const SourceFile& file, const std::vector<SourceFile>& files, std::vector<Symbol>& symbols) {
    for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
        Symbol& handler = symbols[id];
        if (handler.handles == kNoSymbol || handler.handles == file.symbol) continue;
        const Symbol& source = symbols[handler.handles];
        if (source.typeSymbol == kNoSymbol || source.array) continue;
        handler.handlesEvent = HandledEvent(handler, source, files[symbols[source.typeSymbol].file], symbols);
    }
}

SymbolId HandledEvent(const Symbol& handler, const Symbol& source, const SourceFile& typeFile,
                      const std::vector<Symbol>& typeSymbols) {
    const std::string key = NameKey(handler.name);
    const std::size_t prefix = NameKey(source.name).size() + 1;
    if (key.size() <= prefix) return kNoSymbol;
    const SymbolId event = typeFile.Member(key.substr(prefix));
    return event != kNoSymbol && typeSymbols[event].kind == SymbolKind::Event ? event : kNoSymbol;
}

}  // namespace pellorin::model
