#include "analysis/CallGraph.h"

#include <algorithm>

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

std::vector<Call> CallsOf(const model::ProjectModel& model) {
    std::vector<Call> calls;
    for (const SourceFile& file : model.files) {
        for (const Reference& use : file.references) {
            if (use.enclosing == model::kNoSymbol || !IsCallable(model.symbols[use.symbol].kind)) continue;
            if (use.use == model::UseKind::Result) continue;  // its own return value, not a call
            calls.push_back({use.enclosing, use.symbol, UseSite::Of(use)});
        }
    }
    return calls;
}

}  // namespace

CallGraph CallGraph::Build(const model::ProjectModel& model) {
    const std::vector<Call> calls = CallsOf(model);
    const std::size_t symbols = model.symbols.size();
    // By callee, then (stable) by caller: sorted by caller, callee and then file order.
    const Buckets byCallee(calls.size(), symbols, [&](std::size_t n) { return calls[n].callee; });
    const std::vector<std::uint32_t>& calleeOrder = byCallee.Order();
    const Buckets byCaller(calls.size(), symbols, [&](std::size_t n) { return calls[calleeOrder[n]].caller; });

    CallGraph graph;
    for (std::uint32_t position : byCaller.Order()) {
        const Call& call = calls[calleeOrder[position]];
        if (graph.edges_.empty() || graph.edges_.back().caller != call.caller || graph.edges_.back().callee != call.callee) {
            graph.edges_.push_back({call.caller, call.callee, {}});
        }
        graph.edges_.back().sites.push_back(call.site);
    }
    const std::vector<CallEdge>& edges = graph.edges_;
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
