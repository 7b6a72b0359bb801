#include "site/CallSections.h"

#include "analysis/CallTree.h"
#include "site/Html.h"

namespace pellorin::site {

using analysis::CallDirection;
using analysis::CallEdge;
using analysis::CallTreeNode;
using analysis::Liveness;
using model::SymbolId;

namespace {

// Deep and wide enough to show how a procedure is reached or what it leads to, small enough
// that a page with hundreds of procedures stays light.
constexpr analysis::CallTreeLimits kTreeLimits{4, 60};

std::string Times(std::size_t count) { return count == 1 ? std::string() : " \u00d7" + Number(count); }

void Callers(std::string& out, const AnalysisView& view, SymbolId procedure) {
    const std::vector<const CallEdge*> edges = view.analysis.calls.Callers(procedure);
    out += "<p class=\"callers\"><b>Called by</b> ";
    if (edges.empty()) {
        const bool event = view.model.symbols[procedure].handles != model::kNoSymbol;
        out += event ? "<span class=\"aside\">the runtime, as an event</span>" : "<span class=\"aside\">no procedure</span>";
    }
    for (const CallEdge* edge : edges) {
        if (edge != edges.front()) out += ", ";
        view.AppendSiteLink(out, edge->sites.front(), view.QualifiedName(edge->caller), " class=\"caller\"");
        out += Times(edge->sites.size());
    }
    out += "</p>\n";
}

void Callees(std::string& out, const AnalysisView& view, SymbolId procedure) {
    const std::vector<const CallEdge*> edges = view.analysis.calls.Callees(procedure);
    if (edges.empty()) return;
    out += "<p class=\"callees\"><b>Calls</b> ";
    for (const CallEdge* edge : edges) {
        if (edge != edges.front()) out += ", ";
        view.AppendDefinitionLink(out, edge->callee);
        out += ' ';
        view.AppendSiteLink(out, edge->sites.front(), ":" + Number(edge->sites.front().line), " class=\"at\"");
        out += Times(edge->sites.size());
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
    out += "<p class=\"figures\">Complexity <b>" + Number(figures.complexity) + "</b>, nesting <b>" +
           Number(figures.nesting) + "</b>";
    if (const char* label = LivenessLabel(view.analysis.liveness[procedure]); *label) {
        out += ", <a class=\"liveness\" href=\"" + view.PageHref(kDeadCodePage) + "\">";
        out += label;
        out += "</a>";
    }
    out += "</p>\n";
}

// One node below the root: the procedure, where the edge to it is made, and what follows from it.
void TreeNode(std::string& out, const AnalysisView& view, const CallTreeNode& node) {
    const bool folds = !node.children.empty();
    out += folds ? "<li><details><summary>" : "<li>";
    view.AppendDefinitionLink(out, node.symbol, false);
    out += ' ';
    view.AppendSiteLink(out, node.site, view.SiteLabel(node.site), " class=\"at\"");
    out += Times(node.uses);
    if (node.cycle) out += " <span class=\"cycle\" title=\"Already on this path\">\u21ba cycle</span>";
    if (node.cut) out += " <span class=\"cut\" title=\"Deeper calls left out\">\u2026</span>";
    if (folds) {
        out += "</summary><ul>";
        for (const CallTreeNode& child : node.children) TreeNode(out, view, child);
        out += "</ul></details>";
    }
    out += "</li>";
}

bool GoesDeeper(const CallTreeNode& root) {
    for (const CallTreeNode& child : root.children) {
        if (!child.children.empty() || child.cut) return true;
    }
    return false;
}

void Tree(std::string& out, const AnalysisView& view, SymbolId procedure, CallDirection direction) {
    const CallTreeNode root = analysis::CallTreeOf(view.analysis.calls, procedure, direction, kTreeLimits);
    if (!GoesDeeper(root)) return;  // the direct list says it all
    out += direction == CallDirection::Callers ? "<details class=\"calltree callers\"><summary>Callers\u2019 tree</summary><ul>"
                                               : "<details class=\"calltree callees\"><summary>Callees\u2019 tree</summary><ul>";
    for (const CallTreeNode& child : root.children) TreeNode(out, view, child);
    out += "</ul></details>\n";
}

}  // namespace

void AppendProcedureCalls(std::string& out, const AnalysisView& view, SymbolId procedure) {
    out += "<section class=\"calls\">";
    Callers(out, view, procedure);
    Callees(out, view, procedure);
    Figures(out, view, procedure);
    Tree(out, view, procedure, CallDirection::Callers);
    Tree(out, view, procedure, CallDirection::Callees);
    out += "</section>";
}

void AppendFileUses(std::string& out, const AnalysisView& view, model::FileId file) {
    std::string uses;
    std::string usedBy;
    for (const analysis::FileUse& use : view.analysis.fileUses) {
        if (use.from == file) {
            uses += uses.empty() ? "" : ", ";
            view.AppendSiteLink(uses, use.first, view.map.Utf8(view.model.files[use.to].vbName));
            uses += Times(use.uses);
        } else if (use.to == file) {
            usedBy += usedBy.empty() ? "" : ", ";
            view.AppendSiteLink(usedBy, use.first, view.map.Utf8(view.model.files[use.from].vbName));
            usedBy += Times(use.uses);
        }
    }
    if (uses.empty() && usedBy.empty()) return;
    out += "<p class=\"file-uses\">";
    if (!uses.empty()) out += "<span><b>Uses</b> " + uses + "</span>";
    if (!usedBy.empty()) out += "<span><b>Used by</b> " + usedBy + "</span>";
    out += "</p>\n";
}

}  // namespace pellorin::site
