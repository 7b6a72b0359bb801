#include "site/analysis_pages/GraphsPage.h"

#include <algorithm>
#include <deque>
#include <system_error>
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

// A drawing still to be put on the page.
struct Pending {
    analysis::Drawing drawing;
    std::string anchor;          // of its section, and the stem of its parts' anchors
    std::string title;           // of its section, and the start of its parts' titles
    bool section;                // false: drawn where the page is, under the graph it is the top of
    std::string part = "Part";   // what its parts are called
};

// A graph's section, split where it is too big: its texts, and the drawings between them.
class Sections {
public:
    // A graph too big to draw whole is drawn by folder, or in parts where it is one folder's: the
    // top first, each of its nodes leading to a section with the graph of its own nodes, split
    // again where that is still too big, until every node is in a drawing.
    void Plan(const analysis::Drawing& whole) {
        const std::string refusal = analysis::SizeRefusal(whole);
        if (refusal.empty() || !analysis::CanDrawGraphs()) {
            Place(whole);
            return;
        }
        std::deque<Pending> pending;
        Split({whole, whole.id, {}, false}, refusal, pending);
        bool open = false;  // a section is open: the tops of its graph go in it
        while (!pending.empty()) {
            Pending item = std::move(pending.front());
            pending.pop_front();
            if (item.section) {
                if (open) text_ += "</section>\n";
                text_ += "<section class=\"folder-graph\" id=\"" + item.anchor + "\"><h3>";
                AppendEscaped(text_, item.title);
                text_ += "</h3>\n";
                open = true;
            }
            const std::string itemRefusal = analysis::SizeRefusal(item.drawing);
            if (itemRefusal.empty()) {
                Place(std::move(item.drawing));
            } else {
                Split(item, itemRefusal, pending);
            }
        }
        if (open) text_ += "</section>\n";
    }

    // The texts with the drawings between them, as `processes` draw them.
    std::string Drawn(const analysis::DrawingProcesses* processes) const {
        std::vector<analysis::DrawnSvg> svgs;
        if (processes != nullptr) {
            svgs = processes->DrawAll(drawings_);
        } else {
            for (const analysis::Drawing& drawing : drawings_) svgs.push_back(analysis::DrawSvg(drawing));
        }
        std::string out;
        for (std::size_t n = 0; n < svgs.size(); ++n) {
            out += texts_[n];
            DrawnOrLeftOut(out, svgs[n]);
        }
        return out + text_;
    }

private:
    // Where the next drawing goes: after the texts so far.
    void Place(analysis::Drawing drawing) {
        drawings_.push_back(std::move(drawing));
        texts_.push_back(std::move(text_));
        text_.clear();
    }

    // Splits a drawing too big to draw whole: its top drawing next, where it would be, and
    // sections for its parts after the others.
    void Split(const Pending& item, const std::string& reason, std::deque<Pending>& pending) {
        const std::vector<std::string> folders = analysis::FoldersOf(item.drawing);
        const std::string prefix = item.title.empty() ? std::string() : item.title + " / ";
        if (folders.size() >= 2) {
            text_ += "<p class=\"by-folder\">The graph is drawn by folder (";
            AppendEscaped(text_, reason);
            text_ += "): a folder leads to the graph of its files.</p>\n";
            const auto href = [&](const std::string& folder) {
                const auto at = std::find(folders.begin(), folders.end(), folder);
                return "#" + FolderAnchor(item.drawing, static_cast<std::size_t>(at - folders.begin()), folder);
            };
            for (std::size_t f = 0; f < folders.size(); ++f) {
                const std::string anchor = FolderAnchor(item.drawing, f, folders[f]);
                pending.push_back({analysis::FolderPart(item.drawing, folders[f], anchor + "-graph"), anchor,
                                   prefix + "Folder " + folders[f], true});
            }
            pending.push_front({analysis::FolderDrawing(item.drawing, href), item.anchor + "-folders", item.title, false,
                                "Group"});
            return;
        }
        text_ += "<p class=\"by-part\">The graph is drawn in parts (";
        AppendEscaped(text_, reason);
        text_ += "): a part leads to the graph of its own nodes, where a node stands for each other part.</p>\n";
        const auto label = [&](std::size_t part) { return item.part + " " + std::to_string(part + 1); };
        const auto anchor = [&](std::size_t part) { return item.anchor + "-part" + std::to_string(part + 1); };
        analysis::DrawingParts parts =
            analysis::PartsOf(item.drawing, {label, [&](std::size_t part) { return "#" + anchor(part); },
                                             [&](std::size_t part) { return anchor(part) + "-graph"; }});
        for (std::size_t p = 0; p < parts.parts.size(); ++p) {
            pending.push_back({std::move(parts.parts[p]), anchor(p), prefix + label(p), true});
        }
        pending.push_front({std::move(parts.top), item.anchor + "-parts", item.title, false, "Group"});
    }

    std::vector<analysis::Drawing> drawings_;
    std::vector<std::string> texts_;  // before each drawing
    std::string text_;  // the text after the last drawing so far
};

// The section of the form graph (0) or the file graph (1).
std::string DrawnGraph(const AnalysisView& view, std::size_t graph, const analysis::DrawingProcesses* processes) {
    const analysis::DrawingLinks links = LinksFrom(view);
    Sections sections;
    sections.Plan(graph == 0 ? analysis::FormGraphDrawing(view.model, view.analysis.formGraph, links)
                             : analysis::DependencyDrawing(view.model, view.analysis.fileUses, links));
    return sections.Drawn(processes);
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

GraphsPage::GraphsPage(const AnalysisView& view, const analysis::DrawingProcesses* processes)
    : drawing_(std::make_unique<Drawing>(view)) {
    if (processes == nullptr) return;
    for (std::size_t graph = 0; graph < 2; ++graph) {
        try {
            drawing_->drawing[graph] = std::async(std::launch::async, [drawing = drawing_.get(), graph, processes] {
                return DrawnGraph(drawing->view, graph, processes);
            });
        } catch (const std::system_error&) {
            // No thread to be had: drawn when the page is written.
        }
    }
}

void GraphsPage::Settle() const {
    if (!drawing_) return;
    for (const std::future<std::string>& drawing : drawing_->drawing) {
        if (drawing.valid()) drawing.wait();
    }
}

void GraphsPage::Append(std::string& out, const AnalysisView& view) const {
    out += "<h1>Graphs</h1>\n<section id=\"forms\"><h2>Form navigation</h2>\n<p class=\"intro\">Which code shows, "
           "loads, unloads or creates which form, from where the program starts. Show is drawn bold, Unload dashed, and "
           "a use that only reads or changes a form (frmX.Caption = ...), which loads it without showing it, "
           "dotted.</p>\n";
    std::call_once(drawing_->taken, [&] {
        for (std::size_t graph = 0; graph < 2; ++graph) {
            std::future<std::string>& drawing = drawing_->drawing[graph];
            drawing_->drawn[graph] = drawing.valid() ? drawing.get() : DrawnGraph(view, graph, nullptr);
        }
    });
    out += drawing_->drawn[0];
    FormEdges(out, view);
    out += "</section>\n<section id=\"files\"><h2>File dependencies</h2>\n<p class=\"intro\">An arrow from one file to "
           "another: code of the first uses what the second defines.</p>\n";
    out += drawing_->drawn[1];
    out += "</section>\n<script src=\"";
    AppendEscaped(out, RelativeHref(view.page.page, Site::kZoomScript));
    out += "\"></script>\n";
}

}  // namespace pellorin::site
