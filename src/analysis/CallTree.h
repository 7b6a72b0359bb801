#pragma once

#include <cstddef>
#include <vector>

#include "analysis/CallGraph.h"

namespace pellorin::analysis {

enum class CallDirection { Callees, Callers };

struct CallTreeLimits {
    std::size_t depth = 4;    // levels below the root
    std::size_t nodes = 200;  // in the whole tree, root included
};

// One procedure of a call tree. Below the root, `site` is the first use of the edge that leads
// to it from its parent (in the caller's code: the parent's for callees, its own for callers),
// and `uses` how many uses that edge has.
struct CallTreeNode {
    model::SymbolId symbol = model::kNoSymbol;
    UseSite site;
    std::size_t uses = 0;
    bool cycle = false;  // already on the path from the root: marked, not expanded again
    bool cut = false;    // it has children that the depth or size limit leaves out
    std::vector<CallTreeNode> children;
};

// The callees (or callers) of `root`, theirs in turn, and so on, level by level so that a size
// limit keeps the nearest levels whole.
CallTreeNode CallTreeOf(const CallGraph& graph, model::SymbolId root, CallDirection direction,
                        const CallTreeLimits& limits = {});

}  // namespace pellorin::analysis
