#include "site/GraphsPage.h"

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

void FormEdges(std::string& out, const AnalysisView& view) {
    const analysis::FormGraph& graph = view.analysis.formGraph;
    if (graph.edges.empty()) return;
    out += "<table class=\"sortable form-edges\"><thead><tr><th>From</th><th>Form</th><th>How</th><th>Line</th>"
           "</tr></thead><tbody>\n";
    for (const analysis::FormEdge& edge : graph.edges) {
        out += "<tr><td>";
        view.AppendDefinitionLink(out, edge.from, false);
        out += "</td><td>";
        view.AppendDefinitionLink(out, edge.to, false);
        out += "</td><td>";
        out += analysis::FormUseName(edge.use);
        out += "</td><td>";
        view.AppendSiteLink(out, edge.site, view.SiteLabel(edge.site));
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
