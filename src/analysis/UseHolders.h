#pragma once

#include <cstdint>
#include <vector>

#include "model/ProjectModel.h"

namespace pellorin::analysis {

// The symbol that holds a use in one file: the procedure it stands in, else the module-level
// declaration whose statement holds it (`Dim mOrder As clsOrder` uses clsOrder for mOrder), else
// the file itself.
class UseHolders {
public:
    UseHolders(const model::ProjectModel& model, const model::SourceFile& file);

    model::SymbolId At(std::uint32_t line, std::uint32_t column) const;
    model::SymbolId Of(const model::Reference& use) const {
        return use.enclosing != model::kNoSymbol ? use.enclosing : Declaration(use.line, use.column);
    }

private:
    model::SymbolId Declaration(std::uint32_t line, std::uint32_t column) const;

    const model::SourceFile& file_;
    const std::vector<model::Symbol>& symbols_;
    std::vector<model::SymbolId> declarations_;  // module-level ones, by line and column
};

}  // namespace pellorin::analysis
