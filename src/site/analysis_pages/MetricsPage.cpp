#include "site/analysis_pages/MetricsPage.h"

#include "site/skeleton/FileKinds.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

void Cells(std::string& out, std::initializer_list<std::size_t> values) {
    for (std::size_t value : values) out += "<td>" + std::to_string(value) + "</td>";
}

}  // namespace

MetricsPage::MetricsPage(const SiteMap& map, const model::ProjectModel& model, const analysis::ProjectAnalysis& analysis,
                         std::size_t budget, std::size_t mostParts) {
    std::vector<std::size_t> bytes;
    for (const model::SourceFile& file : model.files) {
        rows_.push_back({file.id, kFileRow});
        bytes.push_back(220 + map.File(file.id).parts.front().page.size() + 2 * file.vbName.size() +
                        map.File(file.id).path.size());
    }
    const std::size_t files = rows_.size();
    for (const model::SourceFile& file : model.files) {
        const std::vector<analysis::ProcedureMetrics>& procedures = analysis.metrics.files[file.id].procedures;
        for (std::size_t n = 0; n < procedures.size(); ++n) {
            const model::Symbol& symbol = model.symbols[procedures[n].symbol];
            rows_.push_back({file.id, n});
            bytes.push_back(200 + map.File(symbol.file).parts.front().page.size() + map.File(symbol.file).name.size() +
                            2 * (model.files[symbol.file].vbName.size() + symbol.name.size()));
        }
    }
    layout_ = PagedTables({{"files", 0, files}, {"procedures", files, rows_.size()}}, bytes, budget, mostParts);
}

void MetricsPage::FileRow(std::string& out, const AnalysisView& view, model::FileId file) const {
    const analysis::FileMetrics& metrics = view.analysis.metrics.files[file];
    out += "<tr><td>";
    view.AppendFileLink(out, file);
    out += "</td><td>";
    out += FileKindLabel(view.model.files[file]);
    out += "</td>";
    Cells(out, {metrics.lines.code, metrics.lines.comment, metrics.lines.blank, metrics.procedures.size(),
                metrics.complexity});
    out += "</tr>\n";
}

void MetricsPage::ProcedureRow(std::string& out, const AnalysisView& view,
                               const analysis::ProcedureMetrics& procedure) const {
    const model::Symbol& symbol = view.model.symbols[procedure.symbol];
    out += "<tr><td>";
    // A property's Get, Let and Set are rows of their own: each links to its own first line.
    view.AppendSiteLink(out, {symbol.file, procedure.firstLine, 1}, view.QualifiedName(procedure.symbol));
    out += "</td><td>";
    AppendEscaped(out, SymbolKindLabel(symbol));
    out += "</td>";
    Cells(out, {procedure.lines.code, procedure.lines.comment, procedure.figures.complexity, procedure.figures.nesting});
    out += "</tr>\n";
}

void MetricsPage::Append(std::string& out, const AnalysisView& view) const {
    layout_.AppendHeading(out, view.page, view.map.Root(), kMetricsPage, "Metrics");
    if (view.page.part == 0) {
        out += "<p class=\"intro\">Complexity is 1 and one more for each decision: If and ElseIf, each Case but Case "
               "Else, For, Do and Loop with While or Until, While, and each And or Or of a condition. Nesting is the "
               "deepest level of blocks within a procedure.</p>\n";
        AppendMetricsTotals(out, view);
    }
    layout_.ForEachSection(view.page.part, [&](std::size_t section, bool continued, std::size_t begin, std::size_t end) {
        const bool files = section == 0;
        out += continued ? std::string("<section>") : std::string("<section id=\"") + (files ? "files" : "procedures") + "\">";
        out += files ? "<h2>Files" : "<h2>Procedures";
        out += continued ? " (continued)</h2>\n" : "</h2>\n";
        out += "<table class=\"sortable\"";
        out += layout_.RowsAttributes(section, view.PageHref(kMetricsRows));
        out += files ? "><thead><tr><th>File</th><th>Kind</th><th data-sort=\"number\">Code</th>"
                       "<th data-sort=\"number\">Comment</th><th data-sort=\"number\">Blank</th>"
                       "<th data-sort=\"number\">Procedures</th><th data-sort=\"number\">Complexity</th></tr></thead>"
                       "<tbody>\n"
                     : "><thead><tr><th>Procedure</th><th>Kind</th>"
                       "<th data-sort=\"number\">Code</th><th data-sort=\"number\">Comment</th>"
                       "<th data-sort=\"number\">Complexity</th><th data-sort=\"number\">Nesting</th></tr></thead>"
                       "<tbody>\n";
        Rows(out, view, begin, end);
        out += "</tbody></table></section>\n";
    });
}

void MetricsPage::Rows(std::string& out, const AnalysisView& view, std::size_t begin, std::size_t end) const {
    for (std::size_t row = begin; row < end; ++row) {
        const Row& at = rows_[row];
        if (at.procedure == kFileRow) {
            FileRow(out, view, at.file);
        } else {
            ProcedureRow(out, view, view.analysis.metrics.files[at.file].procedures[at.procedure]);
        }
    }
}

void MetricsPage::AppendRowsScript(std::string& out, const AnalysisView& view) const {
    layout_.AppendRowsScript(out, [&](std::string& html, std::size_t begin, std::size_t end) { Rows(html, view, begin, end); });
}

void AppendMetricsTotals(std::string& out, const AnalysisView& view) {
    const analysis::ProjectMetrics& metrics = view.analysis.metrics;
    out += "<section class=\"metrics\"><h2>";
    AppendLink(out, view.PageHref(kMetricsPage), "Metrics");
    out += "</h2><ul class=\"counts\"><li><b>" + std::to_string(metrics.lines.code) + "</b> lines of code</li><li><b>" +
           std::to_string(metrics.lines.comment) + "</b> comment lines</li><li><b>" + std::to_string(metrics.lines.blank) +
           "</b> blank lines</li><li><b>" + std::to_string(metrics.procedures) + "</b> procedure blocks</li><li><b>" +
           std::to_string(metrics.complexity) + "</b> total complexity</li>";
    if (metrics.mostComplex != model::kNoSymbol) {
        out += "<li><b>" + std::to_string(metrics.highestComplexity) + "</b> the most complex: ";
        view.AppendDefinitionLink(out, metrics.mostComplex);
        out += "</li>";
    }
    out += "<li><b>" + std::to_string(metrics.deepestNesting) + "</b> the deepest nesting</li></ul></section>\n";
}

}  // namespace pellorin::site
