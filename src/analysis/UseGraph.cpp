#include "analysis/UseGraph.h"

#include <atomic>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "analysis/SymbolKinds.h"
#include "analysis/UseHolders.h"
#include "model/Names.h"

namespace pellorin::analysis {

namespace {

using model::SourceFile;
using model::Symbol;
using model::SymbolId;
using model::SymbolKind;

bool IsObjectFile(SymbolKind kind) {
    return kind == SymbolKind::Class || kind == SymbolKind::Form || kind == SymbolKind::UserControl;
}

struct LateBoundName {
    std::vector<SymbolId> members;
    std::size_t node = 0;  // 0 until a use needs it: symbol 0 is a file, never a late-bound name
    SymbolId firstUser = model::kNoSymbol;
    bool otherUsers = false;
};

// An edge one file adds, or a late-bound use (`name` the place in the names plus one) whose
// edge leads to its name's node, which it makes when it is the first.
struct FileEdge {
    std::uint32_t from;
    std::uint32_t to;
    std::uint32_t name = 0;
};

// What one file adds: the edges from its symbols, then its late-bound uses.
struct FileEdges {
    std::vector<FileEdge> edges;
    std::vector<FileEdge> lateBound;
};

class EdgeCollector {
public:
    explicit EdgeCollector(const model::ProjectModel& model) : model_(model), nodes_(model.symbols.size()) {}

    // Each file's edges found and laid out on the workers; only the late-bound names' nodes are
    // numbered in file order, in the order of their first uses, whatever runs side by side.
    void Collect(const model::ForEachIndex& forEach, UseGraphParts& parts) {
        CollectLateBoundNames();
        std::vector<FileEdges> files(model_.files.size());
        forEach(files.size(), [&](std::size_t n) { files[n] = EdgesOf(model_.files[n]); });
        for (FileEdges& file : files) {
            for (FileEdge& use : file.lateBound) {
                use.to = static_cast<std::uint32_t>(AddLateBoundUse(use.from, lateBound_[use.name - 1]));
            }
        }
        const std::size_t symbols = model_.symbols.size();
        // Counted, then placed: the edges from a file's symbols are its own, in a range of their own.
        parts.offsets.assign(nodes_ + 1, 0);
        const auto fileEdges = [&](const FileEdges& file, auto&& visit) {
            for (const std::vector<FileEdge>* list : {&file.edges, &file.lateBound}) {
                for (const FileEdge& edge : *list) {
                    if (edge.from != edge.to) visit(edge.from, edge.to);
                }
            }
        };
        forEach(files.size(), [&](std::size_t n) {
            fileEdges(files[n], [&](std::uint32_t from, std::uint32_t) { ++parts.offsets[from + 1]; });
        });
        for (const auto& [node, member] : memberEdges_) ++parts.offsets[node + 1];
        for (std::size_t node = 0; node < nodes_; ++node) parts.offsets[node + 1] += parts.offsets[node];
        parts.targets.resize(parts.offsets.back());
        std::vector<std::atomic<bool>> used(symbols);
        forEach(files.size(), [&](std::size_t n) {
            const model::SourceFile& file = model_.files[n];
            std::vector<std::uint32_t> next(parts.offsets.begin() + file.firstSymbol, parts.offsets.begin() + file.endSymbol);
            fileEdges(files[n], [&](std::uint32_t from, std::uint32_t to) {
                parts.targets[next[from - file.firstSymbol]++] = to;
                if (to < symbols) used[to].store(true, std::memory_order_relaxed);
            });
        });
        std::vector<std::uint32_t> next(parts.offsets.begin() + static_cast<std::ptrdiff_t>(symbols), parts.offsets.end() - 1);
        for (const auto& [node, member] : memberEdges_) parts.targets[next[node - symbols]++] = member;

        parts.used.assign(symbols, false);
        for (SymbolId id = 0; id < symbols; ++id) parts.used[id] = used[id].load(std::memory_order_relaxed);
        for (const LateBoundName& name : lateBound_) {
            for (SymbolId member : name.members) {
                if (name.otherUsers || (name.firstUser != model::kNoSymbol && name.firstUser != member)) {
                    parts.used[member] = true;
                }
            }
        }
    }

private:
    // On a worker: reads the model and the names only.
    FileEdges EdgesOf(const SourceFile& file) const {
        FileEdges edges;
        const UseHolders holders(model_, file);
        References(file, holders, edges.edges);
        LateBoundUses(file, holders, edges.lateBound);
        PlacedUserControls(file, edges.edges);
        for (SymbolId interface : file.implements) edges.edges.push_back({file.symbol, interface});
        for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
            const Symbol& symbol = model_.symbols[id];
            if (symbol.handles != model::kNoSymbol && model_.symbols[symbol.handles].withEvents) {
                edges.edges.push_back({id, symbol.handles});
            }
            if (symbol.implements != model::kNoSymbol) edges.edges.push_back({id, symbol.implements});
        }
        return edges;
    }

    void References(const SourceFile& file, const UseHolders& holders, std::vector<FileEdge>& edges) const {
        for (const model::Reference& use : file.references) {
            const SymbolId holder = holders.Of(use);
            const Symbol& used = model_.symbols[use.symbol];
            edges.push_back({holder, use.symbol});
            if (used.kind == SymbolKind::EnumMember) edges.push_back({holder, used.scope});
            const SymbolId owner = model_.files[used.file].symbol;
            if (used.file != file.id && owner != use.symbol) edges.push_back({holder, owner});
        }
    }

    // The Public members of classes, forms and user controls, by name key.
    void CollectLateBoundNames() {
        for (SymbolId id = 0; id < model_.symbols.size(); ++id) {
            const Symbol& symbol = model_.symbols[id];
            const bool member = HasBody(symbol.kind) || symbol.kind == SymbolKind::Variable;
            if (member && symbol.IsPublic() && IsObjectFile(model_.symbols[model_.files[symbol.file].symbol].kind)) {
                const auto [place, added] = lateBoundPlaces_.try_emplace(model::NameKey(symbol.name), lateBound_.size());
                if (added) lateBound_.emplace_back();
                lateBound_[place->second].members.push_back(id);
            }
        }
    }

    // `user` names `name` late-bound: the name's node, made with its edges when first used.
    std::size_t AddLateBoundUse(SymbolId user, LateBoundName& name) {
        if (name.node == 0) {
            name.node = nodes_++;
            for (SymbolId member : name.members) memberEdges_.emplace_back(name.node, member);
        }
        if (name.firstUser == model::kNoSymbol) name.firstUser = user;
        name.otherUsers = name.otherUsers || name.firstUser != user;
        return name.node;
    }

    // Names after "." that no reference stands on.
    void LateBoundUses(const SourceFile& file, const UseHolders& holders, std::vector<FileEdge>& edges) const {
        if (lateBound_.empty()) return;
        const model::LexedSource& source = file.source;
        auto next = file.references.begin();
        std::string key;
        for (std::uint32_t line = file.header.lineCount + 1; line <= source.LineCount(); ++line) {
            if (file.compiled.IsInactive(line)) continue;
            const auto tokens = source.TokensOf(line);
            for (std::size_t n = 1; n < tokens.size(); ++n) {
                const model::Token& token = tokens[n];
                const bool name = token.kind == model::TokenKind::Identifier || token.kind == model::TokenKind::Keyword;
                if (!name || tokens[n - 1].kind != model::TokenKind::Operator || source.TextOf(line, tokens[n - 1]) != ".") {
                    continue;
                }
                const std::string_view text = source.TextOf(line, token);
                const std::uint32_t column = token.begin + 1 + (text.starts_with('[') ? 1 : 0);
                while (next != file.references.end() && std::tie(next->line, next->column) < std::tie(line, column)) ++next;
                if (next != file.references.end() && next->line == line && next->column == column) continue;
                model::AssignNameKey(key, text);
                const auto found = lateBoundPlaces_.find(key);
                if (found != lateBoundPlaces_.end()) {
                    edges.push_back({holders.At(line, column), 0, static_cast<std::uint32_t>(found->second + 1)});
                }
            }
        }
    }

    // `Begin Orders.ctlTotal ctlTotal1` places the user control ctlTotal; its properties below it
    // are set through the control's Public properties.
    void PlacedUserControls(const SourceFile& file, std::vector<FileEdge>& edges) const {
        for (const model::DesignerObject& object : file.header.objects) {
            // The user control the model found the control's type to name.
            const SymbolId placed = file.Member(model::NameKey(object.name));
            if (placed == model::kNoSymbol) continue;
            const SymbolId control = model_.symbols[placed].typeSymbol;
            if (control == model::kNoSymbol || model_.symbols[control].kind != SymbolKind::UserControl) continue;
            edges.push_back({file.symbol, control});
            const SourceFile& definer = model_.files[model_.symbols[control].file];
            for (const model::DesignerProperty& property : object.properties) {
                const SymbolId member = definer.Member(model::NameKey(property.name));
                if (member != model::kNoSymbol && model_.symbols[member].IsPublic()) edges.push_back({file.symbol, member});
            }
        }
    }

    const model::ProjectModel& model_;
    std::size_t nodes_;
    std::vector<LateBoundName> lateBound_;
    std::unordered_map<std::string, std::size_t> lateBoundPlaces_;  // by name key, into lateBound_
    std::vector<std::pair<std::uint32_t, std::uint32_t>> memberEdges_;  // from the late-bound names' nodes
};

}  // namespace

UseGraph UseGraph::Build(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    UseGraph graph;
    EdgeCollector(model).Collect(forEach, graph.parts_);
    return graph;
}

std::span<const std::uint32_t> UseGraph::Used(std::size_t node) const {
    const std::uint32_t first = parts_.offsets[node];
    return std::span<const std::uint32_t>(parts_.targets).subspan(first, parts_.offsets[node + 1] - first);
}

}  // namespace pellorin::analysis
