#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pellorin::site::testing {

// A link of a page as the scanner found it.
struct ScannedLink {
    std::string href;   // as written, entities decoded
    std::string title;
    std::string text;   // its text, tags left out, entities decoded
    std::string line;   // the id of the line element (id="L<n>") it stands in, or empty
};

// What tests need of a page the site wrote: every id, every link (href of <a>, <link>, SVG <a>)
// and src, and the elements with a data-control attribute. The pages are well-formed, so a
// scanner of tags is enough.
struct ScannedPage {
    std::set<std::string> ids;
    std::vector<ScannedLink> links;
    std::vector<std::string> sources;  // src attributes
    std::vector<std::map<std::string, std::string>> controls;  // attributes of [data-control]
    std::vector<std::map<std::string, std::string>> trayed;    // attributes of [data-tray]
};

ScannedPage ScanPage(std::string_view html);

// The page a relative link leads to from `page` (both relative to the site's directory, "/"
// between parts), percent-decoded, and its fragment.
struct Target {
    std::string path;
    std::string fragment;
    bool outside = false;  // climbs above the site, or is not relative
};
Target Resolve(std::string_view page, std::string_view href);

}  // namespace pellorin::site::testing
