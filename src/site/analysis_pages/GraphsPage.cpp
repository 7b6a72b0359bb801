#include "site/analysis_pages/GraphsPage.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "analysis/GraphDrawings.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

namespace {

analysis::DrawingLinks LinksFrom(const AnalysisView& view) {
    return {[&view](model::SymbolId symbol) {
                const FilePlace& place = view.map.File(view.model.symbols[symbol].file);
                return RelativeHref(view.page.page, place.designPage.empty() ? place.parts.front().page : place.designPage);
            },
            [&view](const analysis::UseSite& site) { return view.SiteHref(site); }};
}

void DrawnOrLeftOut(std::string& out, const analysis::DrawnSvg& drawn) {
    if (drawn.drawn) {
        out += "<div class=\"drawing graph\">" + drawn.svg + "</div>\n";
    } else {
        out += "<p class=\"left-out\">The graph was left out: ";
        AppendEscaped(out, drawn.reason);
        out += "</p>\n";
    }
}

// A folder's section of the page, by its place among the drawing's folders: AnchorName alone
// would give "a b" and "a_b" one name.
std::string FolderAnchor(const analysis::Drawing& drawing, std::size_t folder, const std::string& name) {
    return AnchorName(drawing.id + "-folder" + std::to_string(folder + 1) + "-", name);
}

// A graph too big to draw whole is drawn by folder: the folders first, each leading to a section
// with its own files.
void Drawn(std::string& out, const analysis::Drawing& drawing) {
    const analysis::DrawnSvg drawn = analysis::DrawSvg(drawing);
    const std::vector<std::string> folders = analysis::FoldersOf(drawing);
    if (drawn.drawn || !analysis::CanDrawGraphs() || folders.size() < 2) {
        DrawnOrLeftOut(out, drawn);
        return;
    }
    out += "<p class=\"by-folder\">The graph is drawn by folder (";
    AppendEscaped(out, drawn.reason);
    out += "): a folder leads to the graph of its files.</p>\n";
    const auto href = [&](const std::string& folder) {
        const auto at = std::find(folders.begin(), folders.end(), folder);
        return "#" + FolderAnchor(drawing, static_cast<std::size_t>(at - folders.begin()), folder);
    };
    const analysis::Drawing top = analysis::FolderDrawing(drawing, href);
    DrawnOrLeftOut(out, analysis::DrawSvg(top));
    for (std::size_t f = 0; f < folders.size(); ++f) {
        const std::string anchor = FolderAnchor(drawing, f, folders[f]);
        out += "<section class=\"folder-graph\" id=\"" + anchor + "\"><h3>Folder ";
        AppendEscaped(out, folders[f]);
        out += "</h3>\n";
        const analysis::Drawing part = analysis::FolderPart(drawing, folders[f], anchor + "-graph");
        DrawnOrLeftOut(out, analysis::DrawSvg(part));
        out += "</section>\n";
    }
}

// One row per file and form it reaches, as the drawing has one edge: a form graph of a big project
// has thousands of uses, which a row each would make into a page too big to open.
void FormEdges(std::string& out, const AnalysisView& view) {
    std::vector<analysis::FormReach> reaches = analysis::FormReachesOf(view.model, view.analysis.formGraph);
    std::sort(reaches.begin(), reaches.end(), [](const analysis::FormReach& a, const analysis::FormReach& b) {
        return std::tie(a.from, a.to) < std::tie(b.from, b.to);
    });
    if (reaches.empty()) return;
    out += "<table class=\"sortable form-edges\"><thead><tr><th>From</th><th>Form</th><th>How</th><th>First</th>"
           "</tr></thead><tbody>\n";
    for (const analysis::FormReach& reach : reaches) {
        out += "<tr><td>";
        view.AppendFileLink(out, reach.from);
        out += "</td><td>";
        view.AppendDefinitionLink(out, reach.to, false);
        out += "</td><td>";
        const char* separator = "";
        for (std::size_t use = 0; use < reach.counts.size(); ++use) {
            if (reach.counts[use] == 0) continue;
            out += separator;
            out += analysis::FormUseName(static_cast<analysis::FormUse>(use));
            if (reach.counts[use] > 1) out += " \u00d7" + std::to_string(reach.counts[use]);
            separator = ", ";
        }
        out += "</td><td>";
        view.AppendSiteLink(out, reach.firstOfAll->site, view.SiteLabel(reach.firstOfAll->site));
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
    out += "</section>\n<script src=\"";
    AppendEscaped(out, RelativeHref(view.page.page, Site::kZoomScript));
    out += "\"></script>\n";
}

}  // namespace pellorin::site
