#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "site/skeleton/Site.h"

namespace pellorin::site {

// However its input is made, a site takes at most twelve times the bytes of its source and a
// fixed allowance (PageBudget::outputAllowance). A site that grows past that keeps its index and
// every file but its biggest pages, which are replaced, biggest first, by a short note, so that
// every link still leads to a page.
std::size_t SourceBytes(const Site& site);
std::size_t OutputBound(std::size_t sourceBytes, const PageBudget& budget);

struct WrittenFile {
    std::string path;  // relative to the output directory
    std::size_t bytes;
};

// The pages of `written` that may be left out, in the order they are: the biggest first, by path
// between pages alike; no index. The same files always give the same order.
std::vector<std::size_t> PagesBiggestFirst(const std::vector<WrittenFile>& written);

// The note that stands in for page `page`: it names the bound and links to `index`.
std::string LeftOutPage(std::string_view page, std::string_view index, std::size_t bound);

}  // namespace pellorin::site
