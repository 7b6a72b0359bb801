/*
 * Ties a file that implements interfaces to the classes it names, and its procedures to the
 * members they stand for. It matches the procedures by the prefix of their names, so the symbols
 * and the tables of the project must be filled before it runs.
 */
#include "model/ImplementsBinding.h"

#include "model/Names.h"

namespace pellorin::model {

namespace {

bool IsProcedure(SymbolKind kind) {
    return kind == SymbolKind::Sub || kind == SymbolKind::Function || kind == SymbolKind::Property;
}

}  // namespace

void BindImplementations(SourceFile& file, const std::vector<std::string>& interfaceKeys,
                         const std::vector<SourceFile>& files, const ProjectTables& tables, std::vector<Symbol>& symbols) {
    for (const std::string& key : interfaceKeys) {
        const auto candidates = tables.Files(key);
        // A name that fits no file, several files or something other than a class is passed over,
        // and its procedures stay unbound.
        if (candidates.size() != 1 || symbols[candidates.front()].kind != SymbolKind::Class) continue;
        const SymbolId interface = candidates.front();
        file.implements.push_back(interface);
        const SourceFile& definer = files[symbols[interface].file];
        const std::string prefix = key + "_";
        for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
            Symbol& symbol = symbols[id];
            const std::string name = NameKey(symbol.name);
            if (!IsProcedure(symbol.kind) || !name.starts_with(prefix)) continue;
            // For key "ishape", "ishape_area" is cut after 7 characters and "area" is looked up in
            // the interface's file.
            const SymbolId member = definer.Member(name.substr(prefix.size()));
            symbol.implements = member != kNoSymbol ? member : interface;
        }
    }
}

}  // namespace pellorin::model
