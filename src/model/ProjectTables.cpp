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

std::vector<ProjectTables::Entry> ProjectTables::EntriesOf(const SourceFile& file, const std::vector<Symbol>& symbols) {
    std::vector<Entry> entries;
    if (file.nameable) entries.push_back({&ProjectTables::files_, NameKey(file.vbName), file.symbol});
    const bool module = file.entry.kind == EntryKind::Module;
    for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
        const Symbol& symbol = symbols[id];
        const bool enumMember = symbol.kind == SymbolKind::EnumMember;
        const bool fileLevel = symbol.scope == file.symbol;
        const bool typeKind = fileLevel && IsTypeKind(symbol.kind);
        const bool global = enumMember || typeKind || (fileLevel && module && IsModuleMember(symbol.kind));
        if (!enumMember && !(global && symbol.IsPublic())) continue;
        std::string key = NameKey(symbol.name);
        if (enumMember) entries.push_back({&ProjectTables::enumMembers_, key, id});
        // A name defined twice in one file (in the branches of an #If) is one definition.
        if (!symbol.IsPublic() || file.Member(key) != id) continue;
        if (typeKind) entries.push_back({&ProjectTables::types_, key, id});
        if (global) entries.push_back({&ProjectTables::globals_, std::move(key), id});
    }
    return entries;
}

void ProjectTables::Build(const std::vector<SourceFile>& files, const std::vector<Symbol>& symbols,
                          const ForEachIndex& forEach) {
    std::vector<std::vector<Entry>> added(files.size());
    forEach(files.size(), [&](std::size_t n) { added[n] = EntriesOf(files[n], symbols); });
    for (std::vector<Entry>& entries : added) {
        for (Entry& entry : entries) (this->*entry.table)[std::move(entry.key)].push_back(entry.id);
    }
}

}  // namespace pellorin::model
