#pragma once

#include <span>
#include <vector>

#include "analysis/Buckets.h"
#include "analysis/UseSite.h"
#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

// One procedure using another, with every use that makes it, in file and line order.
struct CallEdge {
    model::SymbolId caller;  // the procedure holding the uses
    model::SymbolId callee;  // a Sub, Function, Property, Declare or Event
    std::vector<UseSite> sites;
};

// Who calls whom, from the model's references: every use of a procedure inside another one is a
// call, whatever its shape (a call statement, an expression, AddressOf, RaiseEvent). A Function
// assigning its result through its own name does not call itself.
class CallGraph {
public:
    CallGraph() = default;
    // Each file's calls found through `forEach`, then joined in file order.
    static CallGraph Build(const model::ProjectModel& model, const model::ForEachIndex& forEach = model::ForEachInOrder);

    // What `caller` calls, by callee id; whom `callee` is called by, by caller id.
    std::vector<const CallEdge*> Callees(model::SymbolId caller) const { return Collect(calleeEdges_, caller); }
    std::vector<const CallEdge*> Callers(model::SymbolId callee) const { return Collect(callerEdges_, callee); }
    // Whether `symbol` calls anything, or is called: without making the lists.
    bool HasCallees(model::SymbolId symbol) const { return Has(calleeEdges_, symbol); }
    bool HasCallers(model::SymbolId symbol) const { return Has(callerEdges_, symbol); }
    const std::vector<CallEdge>& Edges() const { return edges_; }  // by caller, then callee

private:
    std::vector<const CallEdge*> Collect(const Buckets& buckets, model::SymbolId symbol) const;
    static bool Has(const Buckets& buckets, model::SymbolId symbol) {
        return symbol < buckets.KeyCount() && !buckets.Of(symbol).empty();
    }

    std::vector<CallEdge> edges_;
    Buckets calleeEdges_;  // edges by caller
    Buckets callerEdges_;  // edges by callee
};

}  // namespace pellorin::analysis
