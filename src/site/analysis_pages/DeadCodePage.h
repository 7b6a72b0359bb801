#pragma once

#include <array>
#include <string>
#include <vector>

#include "site/analysis_pages/AnalysisView.h"
#include "site/analysis_pages/PagedTables.h"

namespace pellorin::site {

// Everything no code of the project reaches, by how it stands: dead, used only by dead code,
// named in a string, exposed to other programs; each entry linking to its definition, over as
// many pages as it takes.
class DeadCodePage {
public:
    static constexpr std::size_t kGroupCount = 4;

    DeadCodePage() = default;
    DeadCodePage(const SiteMap& map, const model::ProjectModel& model, const analysis::ProjectAnalysis& analysis,
                 std::size_t budget, std::size_t mostParts);

    std::size_t PartCount() const { return layout_.PartCount(); }
    // Part view.page.part of the page.
    void Append(std::string& out, const AnalysisView& view) const;
    // The counts of each group, for the index, each linking to its place.
    void AppendCounts(std::string& out, const AnalysisView& view) const;

    // kDeadCodeRows, every row of every part, with links as from the project's directory.
    void AppendRowsScript(std::string& out, const AnalysisView& view) const;

private:
    std::string GroupHref(const AnalysisView& view, std::size_t group) const;
    void Rows(std::string& out, const AnalysisView& view, std::size_t begin, std::size_t end) const;
    void Counts(std::string& out, const AnalysisView& view, bool lowerCase) const;

    std::vector<model::SymbolId> rows_;          // group by group, each in id order
    std::array<std::size_t, kGroupCount + 1> starts_{};  // of each group's rows, and their end
    PagedTables layout_;
};

}  // namespace pellorin::site
