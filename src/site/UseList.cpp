#include "site/UseList.h"

#include "model/TextDecoding.h"
#include "site/Href.h"
#include "site/Html.h"
#include "site/Site.h"

namespace pellorin::site {

void UseListWriter::Item(std::string& out, const Use& use) {
    const model::Reference& at = *use.reference;
    const SiteMap& map = site_.Map(use.project);
    const model::SourceFile& file = site_.Model(use.project).files[at.file];
    const CodePart& part = map.PartOf(at.file, at.line);
    const std::uint64_t key = (static_cast<std::uint64_t>(use.project) << 48) | (static_cast<std::uint64_t>(at.file) << 24) |
                              static_cast<std::uint64_t>(&part - map.File(at.file).parts.data());
    auto [href, fresh] = pages_.try_emplace(key);
    if (fresh) href->second = RelativeHref(page_, part.page);
    out += "<li><a href=\"";
    out += href->second;
    out += "#L" + std::to_string(at.line) + "\">";
    // A use in another project of a group names that project.
    if (site_.IsGroup() && !std::string_view(page_).starts_with(map.Root())) {
        AppendEscaped(out, map.ProjectName());
        out += ": ";
    }
    AppendEscaped(out, map.File(at.file).path);
    out += ":" + std::to_string(at.line) + "</a> <code>";
    std::string_view text = file.source.Line(at.line);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (file.encoding == "utf-8" || !model::HasHighBytes(text)) {
        AppendEscaped(out, text);
    } else {
        AppendEscaped(out, model::DecodeToUtf8(text, file.encoding));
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
