#include "site/analysis_pages/AnalysisView.h"

#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

std::string AnalysisView::PageHref(std::string_view file) const {
    return RelativeHref(page.page, map.Root() + std::string(file));
}

std::vector<std::string> QualifiedNames(const SiteMap& map, const model::ProjectModel& model,
                                        const model::ForEachIndex& forEach) {
    std::vector<std::string> names(model.symbols.size());
    forEach(model.files.size(), [&](std::size_t n) {
        const model::SourceFile& file = model.files[n];
        const std::string prefix = map.Utf8(file.vbName) + ".";
        names[file.symbol] = map.Utf8(model.symbols[file.symbol].name);
        for (model::SymbolId id = file.firstSymbol; id < file.endSymbol; ++id) {
            if (id != file.symbol) names[id] = prefix + map.Utf8(model.symbols[id].name);
        }
    });
    return names;
}

std::string AnalysisView::SiteLabel(const analysis::UseSite& site) const {
    return map.File(site.file).name + ":" + std::to_string(site.line);
}

std::string AnalysisView::SiteHref(const analysis::UseSite& site) const {
    return map.LineHref(page.page, site.file, site.line);
}

void AnalysisView::AppendDefinitionLink(std::string& out, model::SymbolId symbol, bool titled) const {
    AppendLink(out, map.DefinitionHref(page.page, symbol), QualifiedName(symbol),
               titled ? " title=\"" + map.TitleHtml(symbol) + "\"" : std::string());
}

void AnalysisView::AppendSiteLink(std::string& out, const analysis::UseSite& site, std::string_view text,
                                  std::string_view attributes) const {
    // Made in place: callers' lists and tables hold thousands of these.
    out += "<a href=\"";
    out += SiteHref(site);
    out += "\" title=\"";
    AppendEscaped(out, map.File(site.file).name);
    out += ':';
    AppendNumber(out, site.line);
    out += '"';
    out += attributes;
    out += '>';
    AppendEscaped(out, text);
    out += "</a>";
}

void AnalysisView::AppendFileLink(std::string& out, model::FileId file) const {
    AppendLink(out, RelativeHref(page.page, map.File(file).parts.front().page), map.Utf8(model.files[file].vbName),
               " title=\"" + Escaped(map.File(file).path) + "\"");
}

}  // namespace pellorin::site
