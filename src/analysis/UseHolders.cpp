#include "analysis/UseHolders.h"

#include <algorithm>
#include <tuple>

#include "analysis/SymbolKinds.h"

namespace pellorin::analysis {

UseHolders::UseHolders(const model::ProjectModel& model, const model::SourceFile& file)
    : file_(file), symbols_(model.symbols) {
    for (model::SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
        const model::SymbolKind kind = symbols_[id].kind;
        if (id != file.symbol && kind != model::SymbolKind::Control && !HasBody(kind) && !model::IsInnerKind(kind)) {
            declarations_.push_back(id);
        }
    }
    const auto place = [&](model::SymbolId id) { return std::tie(symbols_[id].line, symbols_[id].column); };
    std::sort(declarations_.begin(), declarations_.end(),
              [&](model::SymbolId a, model::SymbolId b) { return place(a) < place(b); });
}

model::SymbolId UseHolders::At(std::uint32_t line, std::uint32_t column) const {
    const model::ProcedureBlock* block = file_.ProcedureAt(line);
    return block != nullptr ? block->symbol : Declaration(line, column);
}

model::SymbolId UseHolders::Declaration(std::uint32_t line, std::uint32_t column) const {
    const auto after = std::upper_bound(declarations_.begin(), declarations_.end(), std::tie(line, column),
                                        [&](const auto& place, model::SymbolId id) {
                                            return place < std::tie(symbols_[id].line, symbols_[id].column);
                                        });
    return after == declarations_.begin() ? file_.symbol : *(after - 1);
}

}  // namespace pellorin::analysis
