#include "model/SourceFile.h"

#include <algorithm>

#include "model/TextDecoding.h"

namespace pellorin::model {

bool ProcedureBlock::Declares(const std::string& key) const {
    return std::binary_search(locals.begin(), locals.end(), key);
}

std::string SourceFile::Utf8(std::uint32_t line, std::uint32_t begin, std::uint32_t end) const {
    const std::string_view text = source.Line(line);
    const std::size_t from = std::min<std::size_t>(begin > 0 ? begin - 1 : 0, text.size());
    const std::size_t to = end == 0 ? text.size() : std::clamp<std::size_t>(end - 1, from, text.size());
    return DecodeToUtf8(text.substr(from, to - from), encoding);
}

const ProcedureBlock* SourceFile::ProcedureAt(std::uint32_t line) const {
    const auto after = std::upper_bound(procedures.begin(), procedures.end(), line,
                                        [](std::uint32_t at, const ProcedureBlock& block) { return at < block.firstLine; });
    if (after == procedures.begin()) return nullptr;
    const ProcedureBlock& block = *(after - 1);
    return line <= block.lastLine ? &block : nullptr;
}

SymbolId SourceFile::Member(const std::string& key) const {
    const auto found = members.find(key);
    return found == members.end() ? kNoSymbol : found->second;
}

}  // namespace pellorin::model
