#include "site/GraphsPage.h"

#include <array>
#include <map>

#include "analysis/GraphDrawings.h"
#include "site/Href.h"
#include "site/Html.h"

namespace pellorin::site {

namespace {

analysis::DrawingLinks LinksFrom(const AnalysisView& view) {
    return {[&view](model::SymbolId symbol) {
                const FilePlace& place = view.map.File(view.model.symbols[symbol].file);
                return RelativeHref(view.page.page, place.designPage.empty() ? place.parts.front().page : place.designPage);
            },
            [&view](const analysis::UseSite& site) { return view.SiteHref(site); }};
}

void Drawn(std::string& out, const analysis::Drawing& drawing) {
    const analysis::DrawnSvg drawn = analysis::DrawSvg(drawing);
    if (drawn.drawn) {
        out += "<div class=\"drawing\">" + drawn.svg + "</div>\n";
    } else {
        out += "<p class=\"left-out\">The graph was left out: ";
        AppendEscaped(out, drawn.reason);
        out += "</p>\n";
    }
}

// One row per file and form it reaches, as the drawing has one edge: a form graph of a big project
// has thousands of uses, which a row each would make into a page too big to open.
void FormEdges(std::string& out, const AnalysisView& view) {
    struct Reach {
        std::array<std::size_t, 5> uses{};  // by FormUse
        analysis::UseSite first;
    };
    std::map<std::pair<model::FileId, model::SymbolId>, Reach> reaches;
    for (const analysis::FormEdge& edge : view.analysis.formGraph.edges) {
        const auto [found, fresh] = reaches.try_emplace({view.model.symbols[edge.from].file, edge.to});
        if (fresh) found->second.first = edge.site;
        ++found->second.uses[static_cast<std::size_t>(edge.use)];
    }
    if (reaches.empty()) return;
    out += "<table class=\"sortable form-edges\"><thead><tr><th>From</th><th>Form</th><th>How</th><th>First</th>"
           "</tr></thead><tbody>\n";
    for (const auto& [key, reach] : reaches) {
        out += "<tr><td>";
        view.AppendFileLink(out, key.first);
        out += "</td><td>";
        view.AppendDefinitionLink(out, key.second, false);
        out += "</td><td>";
        const char* separator = "";
        for (std::size_t use = 0; use < reach.uses.size(); ++use) {
            if (reach.uses[use] == 0) continue;
            out += separator;
            out += analysis::FormUseName(static_cast<analysis::FormUse>(use));
            if (reach.uses[use] > 1) out += " \u00d7" + Number(reach.uses[use]);
            separator = ", ";
        }
        out += "</td><td>";
        view.AppendSiteLink(out, reach.first, view.SiteLabel(reach.first));
        out += "</td></tr>\n";
    }
    out += "</tbody></table>\n";
}

}  // namespace

void AppendGraphsPage(std::string& out, const AnalysisView& view) {
    const analysis::DrawingLinks links = LinksFrom(view);
    out += "<h1>Graphs</h1>\n<section id=\"forms\"><h2>Form navigation</h2>\n<p class=\"intro\">Which code shows, "
           "loads, unloads or creates which form, from where the program starts. Show is drawn bold, Unload dashed, and "
           "a use that only reads or changes a form (frmX.Caption = ...), which loads it without showing it, "
           "dotted.</p>\n";
    Drawn(out, analysis::FormGraphDrawing(view.model, view.analysis.formGraph, links));
    FormEdges(out, view);
    out += "</section>\n<section id=\"files\"><h2>File dependencies</h2>\n<p class=\"intro\">An arrow from one file to "
           "another: code of the first uses what the second defines.</p>\n";
    Drawn(out, analysis::DependencyDrawing(view.model, view.analysis.fileUses, links));
    out += "</section>\n";
}

}  // namespace pellorin::site
