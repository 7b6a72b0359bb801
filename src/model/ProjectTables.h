#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/ForEachIndex.h"
#include "model/SourceFile.h"
#include "model/Symbol.h"

namespace pellorin::model {

// The project-wide name tables the resolver reads, by name key. Built once every file's symbols
// are known; read-only afterwards, so files can be resolved side by side.
class ProjectTables {
public:
    // What each file adds is worked out through `forEach`, file by file, and added in file order:
    // every list is in the order of the files, whatever runs side by side.
    void Build(const std::vector<SourceFile>& files, const std::vector<Symbol>& symbols,
               const ForEachIndex& forEach = ForEachInOrder);

    // Files that code can name: forms, modules, classes, user controls ...
    std::span<const SymbolId> Files(const std::string& key) const { return Find(files_, key); }
    // What code anywhere reaches unqualified: Public members of standard modules, and the Public
    // Types, Enums and enum members of every file.
    std::span<const SymbolId> Globals(const std::string& key) const { return Find(globals_, key); }
    // Public Types and Enums of every file, for As and New.
    std::span<const SymbolId> Types(const std::string& key) const { return Find(types_, key); }
    // Every enum member, for Enum.Member.
    std::span<const SymbolId> EnumMembers(const std::string& key) const { return Find(enumMembers_, key); }

private:
    using Index = std::unordered_map<std::string, std::vector<SymbolId>>;
    // A name one file adds to one of the tables.
    struct Entry {
        Index ProjectTables::* table;
        std::string key;
        SymbolId id;
    };
    static std::vector<Entry> EntriesOf(const SourceFile& file, const std::vector<Symbol>& symbols);
    static std::span<const SymbolId> Find(const Index& index, const std::string& key);

    Index files_;
    Index globals_;
    Index types_;
    Index enumMembers_;
};

}  // namespace pellorin::model
