#include "analysis/StringNames.h"

#include "model/Names.h"

namespace pellorin::analysis {

StringNames::StringNames(const model::ProjectModel& model) {
    std::string key;
    for (const model::SourceFile& file : model.files) {
        for (const model::StringLiteral& literal : file.strings) {
            const model::ProcedureBlock* block = file.ProcedureAt(literal.line);
            const model::SymbolId holder = block != nullptr ? block->symbol : model::kNoSymbol;
            const std::string_view text = literal.text;
            for (std::size_t at = 0; at < text.size();) {
                if (!model::IsNameStart(text[at])) {
                    ++at;
                    continue;
                }
                std::size_t end = at;
                while (end < text.size() && model::IsNameChar(text[end])) ++end;
                model::AssignLowerAscii(key, text.substr(at, end - at));
                const auto [found, added] = names_.try_emplace(key, Holders{holder});
                if (!added && found->second.first != holder) found->second.others = true;
                at = end;
            }
        }
    }
}

bool StringNames::Names(const model::ProjectModel& model, model::SymbolId symbol) const {
    const auto found = names_.find(model::NameKey(model.symbols[symbol].name));
    return found != names_.end() && (found->second.others || found->second.first != symbol);
}

}  // namespace pellorin::analysis
