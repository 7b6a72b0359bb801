// A link that symbols hold, looked up from the symbol it leads to.
#include "analysis/InverseIndex.h"

#include <gtest/gtest.h>

namespace pellorin::analysis {
namespace {

using model::kNoSymbol;
using model::SymbolId;

std::vector<SymbolId> Sources(const InverseIndex& index, SymbolId target) {
    const std::span<const SymbolId> sources = index.Of(target);
    return {sources.begin(), sources.end()};
}

// Every symbol whose link leads to a target is found from it, in symbol order, whatever order the
// links were made in; a symbol nothing leads to, or one beyond the last, finds none; and the index
// reads only the link it is given.
TEST(InverseIndex, FindsEverySymbolThatLeadsToATarget) {
    std::vector<model::Symbol> symbols(7);
    for (const auto& [source, target] : {std::pair<SymbolId, SymbolId>{6, 0}, {2, 1}, {4, 0}, {5, 1}, {3, 0}}) {
        symbols[source].implements = target;
    }
    symbols[1].handlesEvent = 0;
    const InverseIndex implementations = InverseIndex::Build(symbols, &model::Symbol::implements);
    EXPECT_EQ(Sources(implementations, 0), (std::vector<SymbolId>{3, 4, 6}));
    EXPECT_EQ(Sources(implementations, 1), (std::vector<SymbolId>{2, 5}));
    EXPECT_TRUE(implementations.Of(3).empty());
    EXPECT_TRUE(implementations.Of(100).empty());
    EXPECT_TRUE(implementations.Of(kNoSymbol).empty());
    EXPECT_EQ(Sources(InverseIndex::Build(symbols, &model::Symbol::handlesEvent), 0), (std::vector<SymbolId>{1}));
}

}  // namespace
}  // namespace pellorin::analysis
