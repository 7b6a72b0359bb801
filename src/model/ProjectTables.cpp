#include "model/ProjectTables.h"

#include "model/Names.h"

namespace pellorin::model {

namespace {

bool IsModuleMember(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::Sub:
    case SymbolKind::Function:
    case SymbolKind::Property:
    case SymbolKind::Declare:
    case SymbolKind::Variable:
    case SymbolKind::Constant:
    case SymbolKind::Type:
    case SymbolKind::Enum: return true;
    default: return false;
    }
}

bool IsTypeKind(SymbolKind kind) { return kind == SymbolKind::Type || kind == SymbolKind::Enum; }

}  // namespace

std::span<const SymbolId> ProjectTables::Find(const Index& index, const std::string& key) {
    const auto found = index.find(key);
    if (found == index.end()) return {};
    return found->second;
}

void ProjectTables::Build(const std::vector<SourceFile>& files, const std::vector<Symbol>& symbols) {
    for (const SourceFile& file : files) {
        if (file.nameable) files_[NameKey(file.vbName)].push_back(file.symbol);
        const bool module = file.entry.kind == EntryKind::Module;
        for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
            const Symbol& symbol = symbols[id];
            const std::string key = NameKey(symbol.name);
            if (symbol.kind == SymbolKind::EnumMember) enumMembers_[key].push_back(id);
            // A name defined twice in one file (in the branches of an #If) is one definition.
            if (!symbol.IsPublic() || file.Member(key) != id) continue;
            const bool fileLevel = symbol.scope == file.symbol;
            if (symbol.kind == SymbolKind::EnumMember) {
                globals_[key].push_back(id);
            } else if (fileLevel && IsTypeKind(symbol.kind)) {
                types_[key].push_back(id);
                globals_[key].push_back(id);
            } else if (fileLevel && module && IsModuleMember(symbol.kind)) {
                globals_[key].push_back(id);
            }
        }
    }
}

}  // namespace pellorin::model
