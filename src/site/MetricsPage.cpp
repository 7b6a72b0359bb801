#include "site/MetricsPage.h"

#include "site/FileKinds.h"
#include "site/Html.h"

namespace pellorin::site {

namespace {

void Cell(std::string& out, std::size_t value) { out += "<td>" + Number(value) + "</td>"; }

void Files(std::string& out, const AnalysisView& view) {
    out += "<section id=\"files\"><h2>Files</h2>\n<table class=\"sortable\"><thead><tr><th>File</th><th>Kind</th>"
           "<th data-sort=\"number\">Code</th><th data-sort=\"number\">Comment</th><th data-sort=\"number\">Blank</th>"
           "<th data-sort=\"number\">Procedures</th><th data-sort=\"number\">Complexity</th></tr></thead><tbody>\n";
    for (const model::SourceFile& file : view.model.files) {
        const analysis::FileMetrics& metrics = view.analysis.metrics.files[file.id];
        out += "<tr><td>";
        view.AppendFileLink(out, file.id);
        out += "</td><td>";
        out += FileKindLabel(file);
        out += "</td>";
        for (std::size_t value : {std::size_t{metrics.lines.code}, std::size_t{metrics.lines.comment},
                                  std::size_t{metrics.lines.blank}, metrics.procedures.size(),
                                  std::size_t{metrics.complexity}}) {
            Cell(out, value);
        }
        out += "</tr>\n";
    }
    out += "</tbody></table></section>\n";
}

void Procedures(std::string& out, const AnalysisView& view) {
    out += "<section id=\"procedures\"><h2>Procedures</h2>\n<table class=\"sortable\"><thead><tr><th>Procedure</th>"
           "<th>Kind</th><th data-sort=\"number\">Code</th><th data-sort=\"number\">Comment</th>"
           "<th data-sort=\"number\">Complexity</th><th data-sort=\"number\">Nesting</th></tr></thead><tbody>\n";
    for (const analysis::FileMetrics& file : view.analysis.metrics.files) {
        for (const analysis::ProcedureMetrics& procedure : file.procedures) {
            const model::Symbol& symbol = view.model.symbols[procedure.symbol];
            out += "<tr><td>";
            // A property's Get, Let and Set are rows of their own: each links to its own first line.
            view.AppendSiteLink(out, {symbol.file, procedure.firstLine, 1}, view.QualifiedName(procedure.symbol));
            out += "</td><td>";
            AppendEscaped(out, SymbolKindLabel(symbol));
            out += "</td>";
            for (std::size_t value : {std::size_t{procedure.lines.code}, std::size_t{procedure.lines.comment},
                                      std::size_t{procedure.figures.complexity}, std::size_t{procedure.figures.nesting}}) {
                Cell(out, value);
            }
            out += "</tr>\n";
        }
    }
    out += "</tbody></table></section>\n";
}

}  // namespace

void AppendMetricsPage(std::string& out, const AnalysisView& view) {
    out += "<h1>Metrics</h1>\n<p class=\"intro\">Complexity is 1 and one more for each decision: If and ElseIf, each "
           "Case but Case Else, For, Do and Loop with While or Until, While, and each And or Or of a condition. "
           "Nesting is the deepest level of blocks within a procedure.</p>\n";
    AppendMetricsTotals(out, view);
    Files(out, view);
    Procedures(out, view);
}

void AppendMetricsTotals(std::string& out, const AnalysisView& view) {
    const analysis::ProjectMetrics& metrics = view.analysis.metrics;
    out += "<section class=\"metrics\"><h2><a href=\"" + view.PageHref(kMetricsPage) + "\">Metrics</a></h2>"
           "<ul class=\"counts\"><li><b>" + Number(metrics.lines.code) + "</b> lines of code</li><li><b>" +
           Number(metrics.lines.comment) + "</b> comment lines</li><li><b>" + Number(metrics.lines.blank) +
           "</b> blank lines</li><li><b>" + Number(metrics.procedures) + "</b> procedure blocks</li><li><b>" +
           Number(metrics.complexity) + "</b> total complexity</li>";
    if (metrics.mostComplex != model::kNoSymbol) {
        out += "<li><b>" + Number(metrics.highestComplexity) + "</b> the most complex: ";
        view.AppendDefinitionLink(out, metrics.mostComplex);
        out += "</li>";
    }
    out += "<li><b>" + Number(metrics.deepestNesting) + "</b> the deepest nesting</li></ul></section>\n";
}

}  // namespace pellorin::site
