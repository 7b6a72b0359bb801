#include "analysis/Implementations.h"

#include <algorithm>

namespace pellorin::analysis {

Implementations Implementations::Build(const model::ProjectModel& model) {
    Implementations implementations;
    for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
        const model::SymbolId member = model.symbols[id].implements;
        if (member != model::kNoSymbol) implementations.pairs_.emplace_back(member, id);
    }
    std::sort(implementations.pairs_.begin(), implementations.pairs_.end());
    return implementations;
}

std::vector<model::SymbolId> Implementations::Of(model::SymbolId member) const {
    const auto [begin, end] = std::equal_range(pairs_.begin(), pairs_.end(), std::pair(member, member),
                                               [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<model::SymbolId> out;
    for (auto pair = begin; pair != end; ++pair) out.push_back(pair->second);
    return out;
}

}  // namespace pellorin::analysis
