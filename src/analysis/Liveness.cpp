#include "analysis/Liveness.h"

#include <algorithm>

#include "analysis/Exposure.h"
#include "analysis/StringNames.h"
#include "analysis/UseGraph.h"
#include "model/Names.h"

namespace pellorin::analysis {

namespace {

using model::Symbol;
using model::SymbolId;
using model::SymbolKind;


bool IsRoot(const model::ProjectModel& model, SymbolId id, SymbolId startup) {
    const Symbol& symbol = model.symbols[id];
    if (id == startup || symbol.handles != model::kNoSymbol || symbol.implements != model::kNoSymbol) return true;
    if (symbol.kind == SymbolKind::File) return true;
    return symbol.kind == SymbolKind::Sub && model.symbols[model.files[symbol.file].symbol].kind == SymbolKind::Module &&
           model::EqualsIgnoringAsciiCase(symbol.name, "Main");
}

class Marker {
public:
    Marker(const UseGraph& graph, std::vector<Liveness>& liveness) : graph_(graph), liveness_(liveness) {
        reached_.assign(graph.NodeCount(), false);
    }

    // Marks `node` with `liveness` unless it is reached already, and what it reaches live.
    void Seed(std::size_t node, Liveness liveness) {
        if (reached_[node]) return;
        reached_[node] = true;
        if (node < liveness_.size()) liveness_[node] = liveness;
        queue_.push_back(node);
    }

    void Spread() {
        while (!queue_.empty()) {
            const std::size_t node = queue_.back();
            queue_.pop_back();
            for (std::uint32_t used : graph_.Used(node)) Seed(used, Liveness::Live);
        }
    }

    bool Reached(std::size_t node) const { return reached_[node]; }

private:
    const UseGraph& graph_;
    std::vector<Liveness>& liveness_;
    std::vector<bool> reached_;
    std::vector<std::size_t> queue_;
};

}  // namespace

const char* LivenessName(Liveness liveness) {
    switch (liveness) {
    case Liveness::Live: return "live";
    case Liveness::Exposed: return "exposed";
    case Liveness::NamedInString: return "named-in-string";
    case Liveness::DeadOnlyUsedByDead: return "dead-only-used-by-dead";
    case Liveness::Dead: return "dead";
    }
    return "";
}

std::vector<Liveness> LivenessOf(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    const UseGraph graph = UseGraph::Build(model, forEach);
    const std::size_t count = model.symbols.size();
    std::vector<Liveness> liveness(count, Liveness::Dead);
    Marker marker(graph, liveness);

    const SymbolId startup = model.StartupSymbol();
    for (SymbolId id = 0; id < count; ++id) {
        if (IsRoot(model, id, startup)) marker.Seed(id, Liveness::Live);
    }
    marker.Spread();

    const Exposure exposure(model);
    const StringNames strings(model);
    for (SymbolId id = 0; id < count; ++id) {
        if (marker.Reached(id) || SharesItsScopesLiveness(model.symbols[id].kind)) continue;
        if (exposure.Of(id)) {
            marker.Seed(id, Liveness::Exposed);
        } else if (strings.Names(model, id)) {
            marker.Seed(id, Liveness::NamedInString);
        }
    }
    marker.Spread();

    for (SymbolId id = 0; id < count; ++id) {
        if (!marker.Reached(id) && graph.HasUsers(id)) liveness[id] = Liveness::DeadOnlyUsedByDead;
    }
    // Scopes come before what they hold: a file's symbol is its first, an Enum precedes its members.
    for (SymbolId id = 0; id < count; ++id) {
        const Symbol& symbol = model.symbols[id];
        if (SharesItsScopesLiveness(symbol.kind)) liveness[id] = liveness[symbol.scope];
    }
    for (const model::SourceFile& file : model.files) {
        if (model.symbols[file.symbol].kind != SymbolKind::Module) continue;
        for (SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
            liveness[file.symbol] = std::min(liveness[file.symbol], liveness[id]);
        }
    }
    return liveness;
}

bool SharesItsScopesLiveness(SymbolKind kind) {
    return kind == SymbolKind::Control || kind == SymbolKind::EnumMember || model::IsInnerKind(kind);
}

std::vector<SymbolId> DeadCode(const model::ProjectModel& model, const std::vector<Liveness>& liveness) {
    std::vector<SymbolId> dead;
    for (SymbolId id = 0; id < liveness.size(); ++id) {
        const bool isDead = liveness[id] == Liveness::Dead || liveness[id] == Liveness::DeadOnlyUsedByDead;
        if (isDead && !SharesItsScopesLiveness(model.symbols[id].kind)) dead.push_back(id);
    }
    return dead;
}

}  // namespace pellorin::analysis
