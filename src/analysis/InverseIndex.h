#pragma once

#include <span>
#include <vector>

#include "model/Symbol.h"

namespace pellorin::analysis {

// A link some symbols hold to another, looked up from the other end: by `&Symbol::implements`,
// which procedures implement an interface's member; by `&Symbol::handlesEvent`, which procedures
// handle an Event.
class InverseIndex {
public:
    using Link = model::SymbolId model::Symbol::*;
    static InverseIndex Build(const std::vector<model::Symbol>& symbols, Link link);
    // The symbols whose link leads to `target`, in file order.
    std::span<const model::SymbolId> Of(model::SymbolId target) const;

private:
    std::vector<model::SymbolId> targets_;  // sorted
    std::vector<model::SymbolId> sources_;  // beside their targets
};

}  // namespace pellorin::analysis
