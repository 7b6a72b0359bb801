#pragma once

#include <string>
#include <vector>

#include "site/analysis_pages/AnalysisView.h"
#include "site/analysis_pages/PagedTables.h"

namespace pellorin::site {

// Lines, procedures, complexity and nesting of every file and every procedure, in tables that
// sort by a click on a heading, over as many pages as it takes.
class MetricsPage {
public:
    MetricsPage() = default;
    MetricsPage(const SiteMap& map, const model::ProjectModel& model, const analysis::ProjectAnalysis& analysis,
                std::size_t budget, std::size_t mostParts);

    std::size_t PartCount() const { return layout_.PartCount(); }
    // Part view.page.part of the page.
    void Append(std::string& out, const AnalysisView& view) const;
    // kMetricsRows, every row of every part, with links as from the project's directory.
    void AppendRowsScript(std::string& out, const AnalysisView& view) const;

private:
    static constexpr std::size_t kFileRow = static_cast<std::size_t>(-1);
    struct Row {
        model::FileId file;
        std::size_t procedure;  // in the file's metrics; kFileRow for the row of the file
    };

    void FileRow(std::string& out, const AnalysisView& view, model::FileId file) const;
    void ProcedureRow(std::string& out, const AnalysisView& view, const analysis::ProcedureMetrics& procedure) const;
    void Rows(std::string& out, const AnalysisView& view, std::size_t begin, std::size_t end) const;

    std::vector<Row> rows_;  // every file, then every procedure block
    PagedTables layout_;
};

// The project's totals, for the index, linking to the page.
void AppendMetricsTotals(std::string& out, const AnalysisView& view);

}  // namespace pellorin::site
