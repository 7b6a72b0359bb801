#include "site/skeleton/UseList.h"

#include "model/TextDecoding.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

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
    std::string_view text = file.source.Line(at.line);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (target.decoded && model::HasHighBytes(text)) {
        AppendEscaped(out, model::DecodeToUtf8(text, file.encoding));
    } else {
        AppendEscaped(out, text);
    }
    out += "</code></li>\n";
}

void UseListWriter::List(std::string& out, std::span<const Use> uses) {
    if (uses.empty()) return;
    out += "<ol class=\"uses\">\n";
    for (const Use& use : uses) Item(out, use);
    out += "</ol>\n";
}

}  // namespace pellorin::site
