#include "analysis/CallGraph.h"

#include <algorithm>

#include "analysis/FileByFile.h"
#include "analysis/SymbolKinds.h"

namespace pellorin::analysis {

namespace {

using model::Reference;
using model::SourceFile;
using model::SymbolId;

struct Call {
    SymbolId caller;
    SymbolId callee;
    UseSite site;
};

// One file's calls as edges, by caller and callee, each edge's uses in line order. The callers
// are the file's own procedures, whose ids lie together after those of the files before it.
std::vector<CallEdge> EdgesOf(const model::ProjectModel& model, const SourceFile& file) {
    std::vector<Call> calls;
    for (const Reference& use : file.references) {
        if (use.enclosing == model::kNoSymbol || !IsCallable(model.symbols[use.symbol].kind)) continue;
        if (use.use == model::UseKind::Result) continue;  // its own return value, not a call
        calls.push_back({use.enclosing, use.symbol, UseSite::Of(use)});
    }
    std::stable_sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) {
        return a.caller != b.caller ? a.caller < b.caller : a.callee < b.callee;
    });
    std::vector<CallEdge> edges;
    for (const Call& call : calls) {
        if (edges.empty() || edges.back().caller != call.caller || edges.back().callee != call.callee) {
            edges.push_back({call.caller, call.callee, {}});
        }
        edges.back().sites.push_back(call.site);
    }
    return edges;
}

}  // namespace

CallGraph CallGraph::Build(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    CallGraph graph;
    graph.edges_ = JoinedFileByFile<CallEdge>(model, forEach, [&](const SourceFile& file) { return EdgesOf(model, file); });
    const std::vector<CallEdge>& edges = graph.edges_;
    const std::size_t symbols = model.symbols.size();
    graph.calleeEdges_ = Buckets(edges.size(), symbols, [&](std::size_t n) { return edges[n].caller; });
    graph.callerEdges_ = Buckets(edges.size(), symbols, [&](std::size_t n) { return edges[n].callee; });
    return graph;
}

std::vector<const CallEdge*> CallGraph::Collect(const Buckets& buckets, SymbolId symbol) const {
    std::vector<const CallEdge*> out;
    if (symbol >= buckets.KeyCount()) return out;
    for (std::uint32_t edge : buckets.Of(symbol)) out.push_back(&edges_[edge]);
    return out;
}

}  // namespace pellorin::analysis
