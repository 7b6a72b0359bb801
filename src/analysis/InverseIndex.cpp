#include "analysis/InverseIndex.h"

#include <algorithm>
#include <utility>

namespace pellorin::analysis {

InverseIndex InverseIndex::Build(const std::vector<model::Symbol>& symbols, Link link) {
    std::vector<std::pair<model::SymbolId, model::SymbolId>> pairs;
    for (model::SymbolId id = 0; id < symbols.size(); ++id) {
        const model::SymbolId target = symbols[id].*link;
        if (target != model::kNoSymbol) pairs.emplace_back(target, id);
    }
    std::sort(pairs.begin(), pairs.end());
    InverseIndex index;
    for (const auto& [target, source] : pairs) {
        index.targets_.push_back(target);
        index.sources_.push_back(source);
    }
    return index;
}

std::span<const model::SymbolId> InverseIndex::Of(model::SymbolId target) const {
    const auto [begin, end] = std::equal_range(targets_.begin(), targets_.end(), target);
    return std::span<const model::SymbolId>(sources_).subspan(static_cast<std::size_t>(begin - targets_.begin()),
                                                              static_cast<std::size_t>(end - begin));
}

}  // namespace pellorin::analysis
