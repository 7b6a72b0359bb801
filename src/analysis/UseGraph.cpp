#include "analysis/UseGraph.h"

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

struct CollectedEdges {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    std::size_t nodes;
    std::vector<bool> usedByName;  // by symbol: a late-bound name used by another symbol may call it
};

// An edge one file adds, or a late-bound use (`name` the place in the names plus one) that adds
// the edges of its name's node when it is the first.
struct FileEdge {
    std::uint32_t from;
    std::uint32_t to;
    std::uint32_t name = 0;
};

class EdgeCollector {
public:
    explicit EdgeCollector(const model::ProjectModel& model) : model_(model), nodes_(model.symbols.size()) {}

    // Each file's edges found on the workers, then added in file order: the late-bound names'
    // nodes are numbered in the order of their first uses, whatever runs side by side.
    CollectedEdges Collect(const model::ForEachIndex& forEach) {
        CollectLateBoundNames();
        std::vector<std::vector<FileEdge>> files(model_.files.size());
        forEach(model_.files.size(), [&](std::size_t n) { files[n] = EdgesOf(model_.files[n]); });
        for (const std::vector<FileEdge>& file : files) {
            for (const FileEdge& edge : file) {
                if (edge.name != 0) {
                    AddLateBoundUse(edge.from, lateBound_[edge.name - 1]);
                } else {
                    Add(edge.from, edge.to);
                }
            }
        }
        for (SymbolId id = 0; id < model_.symbols.size(); ++id) {
            const Symbol& symbol = model_.symbols[id];
            if (symbol.handles != model::kNoSymbol && model_.symbols[symbol.handles].withEvents) Add(id, symbol.handles);
            if (symbol.implements != model::kNoSymbol) Add(id, symbol.implements);
        }
        std::vector<bool> usedByName(model_.symbols.size(), false);
        for (const LateBoundName& name : lateBound_) {
            for (SymbolId member : name.members) {
                if (name.otherUsers || (name.firstUser != model::kNoSymbol && name.firstUser != member)) {
                    usedByName[member] = true;
                }
            }
        }
        return {std::move(edges_), nodes_, std::move(usedByName)};
    }

private:
    void Add(std::size_t from, std::size_t to) {
        if (from != to) edges_.emplace_back(static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to));
    }

    // On a worker: reads the model and the names only.
    std::vector<FileEdge> EdgesOf(const SourceFile& file) const {
        std::vector<FileEdge> edges;
        const UseHolders holders(model_, file);
        References(file, holders, edges);
        LateBoundUses(file, holders, edges);
        PlacedUserControls(file, edges);
        for (SymbolId interface : file.implements) edges.push_back({file.symbol, interface});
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

    // `user` names `name` late-bound; the name's node is made with its edges when first used.
    void AddLateBoundUse(SymbolId user, LateBoundName& name) {
        if (name.node == 0) {
            name.node = nodes_++;
            for (SymbolId member : name.members) Add(name.node, member);
        }
        Add(user, name.node);
        if (name.firstUser == model::kNoSymbol) name.firstUser = user;
        name.otherUsers = name.otherUsers || name.firstUser != user;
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
            const std::string_view type = object.type;
            const std::size_t dot = type.rfind('.');
            const auto named = model_.tables.Files(model::NameKey(dot == std::string_view::npos ? type : type.substr(dot + 1)));
            if (named.size() != 1 || model_.symbols[named.front()].kind != SymbolKind::UserControl) continue;
            const SymbolId control = named.front();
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
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges_;
};

}  // namespace

UseGraph UseGraph::Build(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    CollectedEdges collected = EdgeCollector(model).Collect(forEach);
    const auto& edges = collected.edges;
    UseGraph graph;
    graph.bySource_ = Buckets(edges.size(), collected.nodes, [&](std::size_t n) { return edges[n].first; });
    graph.targets_.reserve(edges.size());
    for (std::uint32_t edge : graph.bySource_.Order()) graph.targets_.push_back(edges[edge].second);
    graph.used_ = std::move(collected.usedByName);
    for (const auto& edge : edges) {
        if (edge.first < model.symbols.size() && edge.second < model.symbols.size()) graph.used_[edge.second] = true;
    }
    return graph;
}

std::span<const std::uint32_t> UseGraph::Used(std::size_t node) const {
    return std::span<const std::uint32_t>(targets_).subspan(bySource_.FirstOf(node), bySource_.Of(node).size());
}

}  // namespace pellorin::analysis
