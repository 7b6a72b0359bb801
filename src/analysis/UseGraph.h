#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

// Who uses what, as liveness sees it. Nodes 0 .. symbols-1 are the model's symbols; an edge runs
// from the symbol that holds a use to what it uses. Besides the references:
// - a use of a member from another file uses that file too, and a use of an enum member its Enum;
// - an event procedure of a WithEvents variable uses the variable;
// - I_Member uses I's Member, and a file uses the interfaces it Implements;
// - a form that places a user control uses it, and the properties its header sets;
// - a member name after "." that the model could not resolve (`order.Total` where `order` is a
//   variable) may call any Public member of that name of a class, form or user control: it runs
//   through a node of its own, after the symbols, to all of them. A name used only inside one
//   of those members does not count as a use of that member.
// The edges by where they start: those of node n are targets[offsets[n]] .. targets[offsets[n + 1] - 1].
struct UseGraphParts {
    std::vector<std::uint32_t> offsets;  // by node, one past the last too
    std::vector<std::uint32_t> targets;
    std::vector<bool> used;  // by symbol
};

class UseGraph {
public:
    // Each file's uses are found through `forEach`, file by file.
    static UseGraph Build(const model::ProjectModel& model, const model::ForEachIndex& forEach = model::ForEachInOrder);

    std::size_t NodeCount() const { return parts_.offsets.size() - 1; }
    std::span<const std::uint32_t> Used(std::size_t node) const;
    // Whether another symbol uses `symbol`, directly or through a late-bound name.
    bool HasUsers(model::SymbolId symbol) const { return parts_.used[symbol]; }

private:
    UseGraphParts parts_;
};

}  // namespace pellorin::analysis
