#include "site/AnalysisView.h"

#include "site/Href.h"
#include "site/Html.h"

namespace pellorin::site {

std::string AnalysisView::PageHref(std::string_view file) const {
    return RelativeHref(page.page, map.Root() + std::string(file));
}

std::string QualifiedName(const SiteMap& map, const model::ProjectModel& model, model::SymbolId symbol) {
    const model::Symbol& own = model.symbols[symbol];
    const model::SourceFile& file = model.files[own.file];
    if (symbol == file.symbol) return map.Utf8(own.name);
    return map.Utf8(file.vbName) + "." + map.Utf8(own.name);
}

std::string AnalysisView::SiteLabel(const analysis::UseSite& site) const {
    return map.File(site.file).name + ":" + Number(site.line);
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
    AppendLink(out, SiteHref(site), text, " title=\"" + Escaped(SiteLabel(site)) + "\"" + std::string(attributes));
}

void AnalysisView::AppendFileLink(std::string& out, model::FileId file) const {
    AppendLink(out, RelativeHref(page.page, map.File(file).parts.front().page), map.Utf8(model.files[file].vbName),
               " title=\"" + Escaped(map.File(file).path) + "\"");
}

}  // namespace pellorin::site
