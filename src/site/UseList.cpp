#include "site/UseList.h"

#include "site/Html.h"
#include "site/Site.h"

namespace pellorin::site {

void AppendUseItem(std::string& out, const Site& site, std::string_view fromPage, const Use& use) {
    const model::Reference& at = *use.reference;
    const SiteMap& map = site.Map(use.project);
    const model::SourceFile& file = site.Model(use.project).files[at.file];
    std::string place = map.File(at.file).path + ":" + std::to_string(at.line);
    // A use in another project of a group names that project.
    if (site.IsGroup() && !fromPage.starts_with(map.Root())) place = map.ProjectName() + ": " + place;
    out += "<li>";
    AppendLink(out, map.LineHref(fromPage, at.file, at.line), place);
    std::string text = file.Utf8(at.line);
    const std::size_t start = text.find_first_not_of(" \t");
    out += " <code>";
    AppendEscaped(out, start == std::string::npos ? std::string_view{} : std::string_view(text).substr(start));
    out += "</code></li>\n";
}

void AppendUseList(std::string& out, const Site& site, std::string_view fromPage, std::span<const Use> uses) {
    if (uses.empty()) return;
    out += "<ol class=\"uses\">\n";
    for (const Use& use : uses) AppendUseItem(out, site, fromPage, use);
    out += "</ol>\n";
}

}  // namespace pellorin::site
