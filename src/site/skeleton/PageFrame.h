#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

// What the header bar of a page shows besides what every page has.
struct PageHeading {
    std::string title;  // of the window: "frmMain.frm"
    std::vector<std::string> trail;  // the path to the page after the project's name: {"Forms", "frmMain.frm"}
    // A form's code page and form page link to each other.
    std::string codePage;
    std::string designPage;
    bool usesTables = false;  // a table that sorts by a click on its heading
    std::vector<std::string> scripts;  // that it loads after the site's own, relative to the output directory
};

// Everything of a page up to its own content: the document head (UTF-8, the shared style sheet)
// and the header bar, with the project's name linking to its index, the path to the page, the
// links to the project's other pages and the search box. A page of no project (a group's index)
// has page.project == npos. Gives where the page starts in `out`, for EndPage.
std::size_t BeginPage(std::string& out, const PageContext& page, const PageHeading& heading);
// The page's end, with its scripts; `begin` is what BeginPage gave.
void EndPage(std::string& out, const PageContext& page, const PageHeading& heading, std::size_t begin);

inline constexpr std::size_t kNoProject = static_cast<std::size_t>(-1);

}  // namespace pellorin::site
