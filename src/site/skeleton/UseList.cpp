#include "site/skeleton/UseList.h"

#include <algorithm>

#include "model/TextDecoding.h"
#include "platform/Utf8Text.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/InvisibleText.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

namespace {

}  // namespace

UseExcerpt ExcerptAround(std::string_view line, std::size_t useBegin, std::size_t useLength) {
    useBegin = std::min(useBegin, line.size());
    std::size_t begin = 0;
    while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t')) ++begin;
    std::size_t end = line.size();
    UseExcerpt excerpt;
    if (end - std::min(begin, end) <= kWholeLine) {
        excerpt.text = line.substr(std::min(begin, end));
        return excerpt;
    }
    if (useBegin > begin + kExcerptEitherSide) {
        begin = useBegin - kExcerptEitherSide;
        while (begin < useBegin && IsContinuationByte(line[begin])) ++begin;  // a whole character first
        excerpt.cutBefore = true;
    }
    const std::size_t useEnd = std::min(line.size(), useBegin + useLength);
    if (end > useEnd + kExcerptEitherSide) {
        end = useEnd + kExcerptEitherSide;
        while (end > useEnd && IsContinuationByte(line[end])) --end;
        excerpt.cutAfter = true;
    }
    excerpt.text = line.substr(begin, end > begin ? end - begin : 0);
    return excerpt;
}

const UseListWriter::Target& UseListWriter::TargetOf(const Use& use, const CodePart& part) {
    const model::Reference& at = *use.reference;
    const SiteMap& map = site_.Map(use.project);
    const std::uint64_t key = (static_cast<std::uint64_t>(use.project) << 48) | (static_cast<std::uint64_t>(at.file) << 24) |
                              static_cast<std::uint64_t>(&part - map.File(at.file).parts.data());
    auto [found, fresh] = targets_.try_emplace(key);
    Target& target = found->second;
    if (!fresh) return target;
    target.href = RelativeHref(page_, part.page);
    // A use in another project of a group names that project.
    if (site_.IsGroup() && !std::string_view(page_).starts_with(map.Root())) {
        AppendEscaped(target.place, map.ProjectName());
        target.place += ": ";
    }
    AppendEscaped(target.place, map.File(at.file).path);
    target.decoded = site_.Model(use.project).files[at.file].encoding != "utf-8";
    return target;
}

void UseListWriter::Item(std::string& out, const Use& use) {
    const model::Reference& at = *use.reference;
    const model::SourceFile& file = site_.Model(use.project).files[at.file];
    const Target& target = TargetOf(use, site_.Map(use.project).PartOf(at.file, at.line));
    out += "<li><a href=\"";
    out += target.href;
    out += "#L";
    AppendNumber(out, at.line);
    out += "\">";
    out += target.place;
    out += ':';
    AppendNumber(out, at.line);
    out += "</a> <code>";
    const UseExcerpt excerpt = ExcerptAround(file.source.Line(at.line), at.column - 1, at.length);
    if (excerpt.cutBefore) out += "\u2026";
    if (target.decoded && model::HasHighBytes(excerpt.text)) {
        AppendMarkingInvisibles(out, model::DecodeToUtf8(excerpt.text, file.encoding));
    } else {
        AppendMarkingInvisibles(out, excerpt.text);
    }
    if (excerpt.cutAfter) out += "\u2026";
    out += "</code></li>\n";
}

void UseListWriter::List(std::string& out, std::span<const Use> uses) {
    if (uses.empty()) return;
    out += "<ol class=\"uses\">\n";
    for (const Use& use : uses) Item(out, use);
    out += "</ol>\n";
}

}  // namespace pellorin::site
