#include "model/SourceFile.h"

#include <algorithm>

#include "model/TextDecoding.h"

namespace pellorin::model {

namespace {

SymbolId Find(const std::vector<std::pair<std::string, SymbolId>>& names, const std::string& key) {
    const auto found = std::lower_bound(names.begin(), names.end(), key,
                                        [](const auto& entry, const std::string& wanted) { return entry.first < wanted; });
    return found != names.end() && found->first == key ? found->second : kNoSymbol;
}

}  // namespace

SymbolId ProcedureBlock::Local(const std::string& key) const { return Find(locals, key); }
SymbolId ProcedureBlock::LabelNamed(const std::string& key) const { return Find(labels, key); }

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
