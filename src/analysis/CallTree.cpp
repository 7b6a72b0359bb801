/*
 * Grows a call tree breadth first in a flat vector, whose entries name parent and children by
 * index, then turns it into nested nodes. Indices stay valid when the vector reallocates, where
 * references would not. The parent links serve the cycle check, the child lists the final nesting.
 */
#include "analysis/CallTree.h"

namespace pellorin::analysis {

namespace {

constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

struct FlatNode {
    CallTreeNode node;
    std::size_t parent;
    std::size_t depth;
    std::vector<std::size_t> children;
};

// Starts with `from` itself, so direct recursion counts as a cycle. A symbol met on another branch
// does not, and is expanded again.
bool OnPath(const std::vector<FlatNode>& nodes, std::size_t from, model::SymbolId symbol) {
    for (std::size_t at = from; at != kNoParent; at = nodes[at].parent) {
        if (nodes[at].node.symbol == symbol) return true;
    }
    return false;
}

CallTreeNode Nested(std::vector<FlatNode>& nodes, std::size_t at) {
    CallTreeNode node = std::move(nodes[at].node);
    for (std::size_t child : nodes[at].children) node.children.push_back(Nested(nodes, child));
    return node;
}

}  // namespace

CallTreeNode CallTreeOf(const CallGraph& graph, model::SymbolId root, CallDirection direction,
                        const CallTreeLimits& limits) {
    std::vector<FlatNode> nodes;
    nodes.push_back({CallTreeNode{root, {}, 0, false, false, {}}, kNoParent, 0, {}});
    // Breadth first: `nodes` doubles as the queue.
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        if (nodes[at].node.cycle) continue;
        const model::SymbolId symbol = nodes[at].node.symbol;
        const auto edges = direction == CallDirection::Callees ? graph.Callees(symbol) : graph.Callers(symbol);
        for (const CallEdge* edge : edges) {
            // Tested per edge, so a leaf at the limit is not marked cut. With nodes = 3 and a root
            // calling A, B and C, the root keeps A and B and is cut at C.
            if (nodes[at].depth == limits.depth || nodes.size() >= limits.nodes) {
                nodes[at].node.cut = true;
                break;
            }
            const model::SymbolId next = direction == CallDirection::Callees ? edge->callee : edge->caller;
            const bool cycle = OnPath(nodes, at, next);
            nodes[at].children.push_back(nodes.size());
            nodes.push_back({CallTreeNode{next, edge->sites.front(), edge->sites.size(), cycle, false, {}}, at,
                             nodes[at].depth + 1, {}});
        }
    }
    return Nested(nodes, 0);
}

}  // namespace pellorin::analysis
