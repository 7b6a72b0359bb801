#include "site/analysis_pages/CallSections.h"

#include <algorithm>

#include "site/skeleton/Html.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

using analysis::CallEdge;
using analysis::Liveness;
using model::SymbolId;

namespace {

enum class CallDirection { Callers, Callees };

std::string Times(std::size_t count) { return count == 1 ? std::string() : " \u00d7" + std::to_string(count); }

// Beyond this many, the list names how many more there are and leads to every use: a procedure
// that half the project calls would otherwise stand below a screenful of links.
constexpr std::size_t kMostCallersListed = 20;

void Callers(std::string& out, const AnalysisView& view, SymbolId procedure) {
    const std::vector<const CallEdge*> edges = view.analysis.calls.Callers(procedure);
    out += "<p class=\"callers\"><b>Called by</b> ";
    if (edges.empty()) {
        const bool event = view.model.symbols[procedure].handles != model::kNoSymbol;
        out += event ? "<span class=\"aside\">the runtime, as an event</span>" : "<span class=\"aside\">no procedure</span>";
    }
    const std::size_t listed = std::min(edges.size(), kMostCallersListed);
    for (std::size_t n = 0; n < listed; ++n) {
        if (n > 0) out += ", ";
        view.AppendSiteLink(out, edges[n]->sites.front(), view.QualifiedName(edges[n]->caller), " class=\"caller\"");
        out += Times(edges[n]->sites.size());
    }
    if (listed < edges.size()) {
        out += " and " + std::to_string(edges.size() - listed) + " more: ";
        AppendLink(out, view.map.UsesHref(view.page.page, procedure), "every use");
    }
    out += "</p>\n";
}

void Callees(std::string& out, const AnalysisView& view, SymbolId procedure) {
    const std::vector<const CallEdge*> edges = view.analysis.calls.Callees(procedure);
    if (edges.empty()) return;
    out += "<p class=\"callees\"><b>Calls</b> ";
    for (const CallEdge* edge : edges) {
        if (edge != edges.front()) out += ", ";
        view.AppendDefinitionLink(out, edge->callee, false);
        out += ' ';
        AppendLink(out, view.SiteHref(edge->sites.front()), ":" + std::to_string(edge->sites.front().line), " class=\"at\"");
        out += Times(edge->sites.size());
    }
    out += "</p>\n";
}

// An event procedure of a user control or a class leads to the Event it handles, in a group in
// another member too.
void HandledEvent(std::string& out, const AnalysisView& view, SymbolId procedure) {
    const SymbolId event = view.model.symbols[procedure].handlesEvent;
    const Site& site = view.page.site;
    const model::ForeignHandler* foreign =
        site.IsGroup() ? site.Group()->ForeignHandlerOf(static_cast<std::uint32_t>(view.page.project), procedure) : nullptr;
    if (event == model::kNoSymbol && foreign == nullptr) return;
    out += "<p class=\"handles\"><b>Handles</b> ";
    if (foreign == nullptr) {
        view.AppendDefinitionLink(out, event, false);
    } else {
        const SiteMap& map = site.Map(foreign->project);
        const model::ProjectModel& declaring = site.Model(foreign->project);
        AppendLink(out, map.DefinitionHref(view.page.page, foreign->event),
                   map.ProjectName() + ": " + map.Utf8(declaring.FileOf(foreign->event).vbName) + "." +
                       map.Utf8(declaring.symbols[foreign->event].name));
    }
    out += "</p>\n";
}

// An interface's member and the procedures that implement it lead to each other.
void Interfaces(std::string& out, const AnalysisView& view, SymbolId procedure) {
    const SymbolId member = view.model.symbols[procedure].implements;
    if (member != model::kNoSymbol) {
        out += "<p class=\"implements\"><b>Implements</b> ";
        view.AppendDefinitionLink(out, member, false);
        out += "</p>\n";
    }
    const std::span<const SymbolId> implementations = view.analysis.implementations.Of(procedure);
    if (implementations.empty()) return;
    out += "<p class=\"implementations\"><b>Implemented by</b> ";
    for (const SymbolId implementation : implementations) {
        if (implementation != implementations.front()) out += ", ";
        view.AppendDefinitionLink(out, implementation, false);
    }
    out += "</p>\n";
}

const char* LivenessLabel(Liveness liveness) {
    switch (liveness) {
    case Liveness::Live: return "";
    case Liveness::Exposed: return "exposed";
    case Liveness::NamedInString: return "named in a string";
    case Liveness::DeadOnlyUsedByDead: return "used only by dead code";
    case Liveness::Dead: return "dead";
    }
    return "";
}

void Figures(std::string& out, const AnalysisView& view, SymbolId procedure) {
    const analysis::ComplexityFigures& figures = view.analysis.metrics.bySymbol[procedure];
    out += "<p class=\"figures\">Complexity <b>" + std::to_string(figures.complexity) + "</b>, nesting <b>" +
           std::to_string(figures.nesting) + "</b>";
    if (const char* label = LivenessLabel(view.analysis.liveness[procedure]); *label) {
        out += ", <a class=\"liveness\" href=\"" + view.PageHref(kDeadCodePage) + "\">";
        out += label;
        out += "</a>";
    }
    out += "</p>\n";
}

// Whether a tree says more than the direct list: some caller is called, or some callee calls.
bool GoesDeeper(const AnalysisView& view, SymbolId procedure, CallDirection direction) {
    const analysis::CallGraph& calls = view.analysis.calls;
    for (const CallEdge* edge : direction == CallDirection::Callers ? calls.Callers(procedure) : calls.Callees(procedure)) {
        if (direction == CallDirection::Callers ? calls.HasCallers(edge->caller) : calls.HasCallees(edge->callee)) return true;
    }
    return false;
}

// Unfolded in the browser from the project's call data, one level at a time.
void Tree(std::string& out, const AnalysisView& view, SymbolId procedure, CallDirection direction) {
    if (!GoesDeeper(view, procedure, direction)) return;
    const bool callers = direction == CallDirection::Callers;
    out += "<details class=\"calltree\" data-symbol=\"" + std::to_string(procedure) + "\" data-direction=\"" +
           (callers ? "callers" : "callees") + "\" data-calls=\"" + view.PageHref(kCallsData) + "\"><summary>" +
           (callers ? "Callers\u2019 tree" : "Callees\u2019 tree") + "</summary></details>\n";
}

// One entry of a list of the files a file uses or is used by: `other` is the file named.
void AppendFileUse(std::string& list, const AnalysisView& view, const analysis::FileUse& use, model::FileId other) {
    list += list.empty() ? "" : ", ";
    view.AppendSiteLink(list, use.first, view.map.Utf8(view.model.files[other].vbName));
    list += Times(use.uses);
}

}  // namespace

void AppendProcedureCalls(std::string& out, const AnalysisView& view, SymbolId procedure) {
    out += "<section class=\"calls\">";
    Callers(out, view, procedure);
    Callees(out, view, procedure);
    HandledEvent(out, view, procedure);
    Interfaces(out, view, procedure);
    Figures(out, view, procedure);
    Tree(out, view, procedure, CallDirection::Callers);
    Tree(out, view, procedure, CallDirection::Callees);
    out += "</section>";
}

void AppendFileUses(std::string& out, const AnalysisView& view, model::FileId file) {
    const auto& all = view.analysis.fileUses;
    std::string uses;
    for (const analysis::FileUse& use : view.analysis.fileUseIndex.Uses(all, file)) AppendFileUse(uses, view, use, use.to);
    std::string usedBy;
    for (const analysis::FileUse* use : view.analysis.fileUseIndex.UsedBy(all, file)) {
        AppendFileUse(usedBy, view, *use, use->from);
    }
    if (uses.empty() && usedBy.empty()) return;
    out += "<p class=\"file-uses\">";
    if (!uses.empty()) out += "<span><b>Uses</b> " + uses + "</span>";
    if (!usedBy.empty()) out += "<span><b>Used by</b> " + usedBy + "</span>";
    out += "</p>\n";
}

}  // namespace pellorin::site
