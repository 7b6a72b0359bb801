#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

// The scripts of every row of the lists, relative to the project's directory.
inline constexpr const char* kMetricsRows = "metrics-rows.js";
inline constexpr const char* kDeadCodeRows = "dead-code-rows.js";

// A section of a long page: a table whose rows are rows begin .. end - 1 of all the page's rows.
struct TableSection {
    std::string id;  // of the section, on the part where it starts
    std::size_t begin;
    std::size_t end;
};

// The sections of a long page laid out over parts of about `budget` bytes each, so that no page
// grows past a size a browser opens at once. A part holds whole rows; a section cut between two
// parts goes on, under its heading again, on the next. Beyond `mostParts` (more than the rows
// ever need when it is one a row), the last part takes the rest: nothing is left out.
class PagedTables {
public:
    PagedTables() = default;
    PagedTables(std::vector<TableSection> sections, const std::vector<std::size_t>& rowBytes, std::size_t budget,
                std::size_t mostParts);

    std::size_t PartCount() const { return starts_.size(); }
    // The part on which a section starts (an empty one: where it stands between the others).
    std::size_t PartOfSection(std::size_t section) const { return PartOfRow(sections_[section].begin); }

    // What part `part` shows of each section: `write(section, continued, begin, end)` for each
    // section with rows on it (or, empty, standing on it), in order; `continued` when it started
    // on an earlier part.
    using SectionWriter = std::function<void(std::size_t section, bool continued, std::size_t begin, std::size_t end)>;
    void ForEachSection(std::size_t part, const SectionWriter& write) const;

    // The page's <h1> `title`, then "Pages 1 2 3", each but this part linking to its page (nothing
    // for a page of one part). `file` is the page's name relative to the project's directory,
    // `root` the project's directory.
    void AppendHeading(std::string& out, const PageContext& page, std::string_view root, std::string_view file,
                       std::string_view title) const;

    // A script of every row of each section that has rows, for sort.js to sort and filter a
    // list over all its pages: PellorinData.take(document.currentScript, {"id": "<tr>...", ...});
    // `rows(out, begin, end)` appends the rows begin .. end - 1 as the pages show them.
    using RowWriter = std::function<void(std::string& out, std::size_t begin, std::size_t end)>;
    void AppendRowsScript(std::string& out, const RowWriter& rows) const;
    // The attributes of a section's table that name that script (`href`, from the page) when the
    // list runs over several parts; none otherwise.
    std::string RowsAttributes(std::size_t section, std::string_view href) const;

private:
    std::size_t PartOfRow(std::size_t row) const;
    std::size_t End(std::size_t part) const { return part + 1 < starts_.size() ? starts_[part + 1] : rows_; }

    std::vector<TableSection> sections_;
    std::vector<std::size_t> starts_{0};  // the first row of each part
    std::size_t rows_ = 0;
};

}  // namespace pellorin::site
