#pragma once

#include <utility>
#include <vector>

#include "model/ProjectModel.h"

namespace pellorin::analysis {

// Which procedures implement each member of an interface: I_Member of every file that
// Implements I, by I's Member.
class Implementations {
public:
    static Implementations Build(const model::ProjectModel& model);
    // In file order.
    std::vector<model::SymbolId> Of(model::SymbolId member) const;

private:
    std::vector<std::pair<model::SymbolId, model::SymbolId>> pairs_;  // (member, implementation), sorted
};

}  // namespace pellorin::analysis
