#pragma once

#include <set>
#include <string>
#include <vector>

namespace pellorin::testing {

struct Href {
    std::string href;
    std::string text;  // what the link shows
};

// Every <A HREF="..."> of a page, in order.
std::vector<Href> HrefsOf(const std::string& page);
// Every <A NAME="..."> of a page.
std::set<std::string> AnchorsOf(const std::string& page);

// Whether a link to the anchor `name` that `targets` lacks is one the code itself leaves
// without a target: a call spelled in another letter case than the definition, or a command
// button without a Click procedure (the link then reads the button's name).
bool LeftWithoutTargetByTheCode(const std::string& name, const std::string& text, const std::set<std::string>& targets);

}  // namespace pellorin::testing
