#include "site/OutputBound.h"

#include <algorithm>

#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

std::size_t SourceBytes(const Site& site) {
    std::size_t bytes = 0;
    for (std::size_t p = 0; p < site.ProjectCount(); ++p) {
        for (const model::SourceFile& file : site.Model(p).files) {
            bytes += file.source.Text().ByteCount() + file.source.LineCount();  // a line ending each, at least
        }
    }
    return bytes;
}

std::size_t OutputBound(std::size_t sourceBytes, const PageBudget& budget) {
    return 12 * sourceBytes + budget.outputAllowance;
}

std::vector<std::size_t> PagesBiggestFirst(const std::vector<WrittenFile>& written) {
    std::vector<std::size_t> pages;
    for (std::size_t n = 0; n < written.size(); ++n) {
        const std::string& path = written[n].path;
        const bool index = path == "index.html" || path.ends_with("/index.html");
        if (path.ends_with(".html") && !index) pages.push_back(n);
    }
    std::sort(pages.begin(), pages.end(), [&](std::size_t a, std::size_t b) {
        if (written[a].bytes != written[b].bytes) return written[a].bytes > written[b].bytes;
        return written[a].path < written[b].path;
    });
    return pages;
}

std::string LeftOutPage(std::string_view page, std::string_view index, std::size_t bound) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>Left out</title></head>\n"
                       "<body><p>This page was left out: the site reached its limit of ";
    AppendNumber(html, (bound + 999'999) / 1'000'000);
    html += " MB, twelve times its source and a little more. <a href=\"";
    AppendEscaped(html, RelativeHref(page, index));
    html += "\">The index</a></p></body>\n</html>\n";
    return html;
}

}  // namespace pellorin::site
