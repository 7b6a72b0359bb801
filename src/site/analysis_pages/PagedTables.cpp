#include "site/analysis_pages/PagedTables.h"

#include <algorithm>

#include "site/data_files/JsonText.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

PagedTables::PagedTables(std::vector<TableSection> sections, const std::vector<std::size_t>& rowBytes,
                         std::size_t budget, std::size_t mostParts)
    : sections_(std::move(sections)), rows_(rowBytes.size()) {
    std::size_t bytes = 0;
    for (std::size_t row = 0; row < rowBytes.size(); ++row) {
        if (bytes > 0 && bytes + rowBytes[row] > budget && starts_.size() < mostParts) {
            starts_.push_back(row);
            bytes = 0;
        }
        bytes += rowBytes[row];
    }
}

std::size_t PagedTables::PartOfRow(std::size_t row) const {
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), row) - starts_.begin()) - 1;
}

void PagedTables::ForEachSection(std::size_t part, const SectionWriter& write) const {
    const std::size_t first = starts_[part];
    const std::size_t end = End(part);
    const bool last = part + 1 == starts_.size();
    for (std::size_t n = 0; n < sections_.size(); ++n) {
        const TableSection& section = sections_[n];
        // An empty section stands where its rows would be: before the row that follows it.
        const bool stands = section.begin == section.end
                                ? (section.begin < rows_ ? PartOfRow(section.begin) == part : last)
                                : section.begin < end && section.end > first;
        if (!stands) continue;
        write(n, section.begin < first, std::max(section.begin, first), std::min(section.end, end));
    }
}

void PagedTables::AppendHeading(std::string& out, const PageContext& page, std::string_view root,
                                std::string_view file, std::string_view title) const {
    out += "<h1>";
    out += title;
    out += "</h1>\n";
    if (starts_.size() < 2) return;
    out += "<nav class=\"parts\" aria-label=\"Pages\">Pages";
    for (std::size_t part = 0; part < starts_.size(); ++part) {
        out += ' ';
        if (part == page.part) {
            out += "<b>" + std::to_string(part + 1) + "</b>";
        } else {
            AppendLink(out, RelativeHref(page.page, std::string(root) + ExtraPagePart(file, part)), std::to_string(part + 1));
        }
    }
    out += "</nav>\n";
}

void PagedTables::AppendRowsScript(std::string& out, const RowWriter& rows) const {
    out += "PellorinData.take(document.currentScript,{";
    std::string html;
    bool first = true;
    for (const TableSection& section : sections_) {
        if (section.begin == section.end) continue;
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, section.id);
        out += ':';
        html.clear();
        rows(html, section.begin, section.end);
        AppendJsonString(out, html);
    }
    out += "});\n";
}

std::string PagedTables::RowsAttributes(std::size_t section, std::string_view href) const {
    if (starts_.size() < 2) return {};
    std::string attributes = " data-rows=\"";
    AppendEscaped(attributes, href);
    attributes += "\" data-section=\"";
    AppendEscaped(attributes, sections_[section].id);
    attributes += '"';
    return attributes;
}

}  // namespace pellorin::site
