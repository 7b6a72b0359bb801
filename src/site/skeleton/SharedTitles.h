#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pellorin::site {

// The links of a page that lead to one place mostly have one title, which the page would write on
// each of them: a code page repeats a symbol's declaration on every use of it. Of the page that
// starts at `begin` in `out`, the title that two or more links to a place repeat, when every link
// to it has a title, is taken off them and written once, in a template before the end of the
// body, which `script` (titles.js) gives back to each link without a title as the page loads. A
// link with another title keeps it. A page that repeats no title is left as it is.
void ShareRepeatedTitles(std::string& out, std::size_t begin, std::string_view script);

}  // namespace pellorin::site
