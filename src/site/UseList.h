#pragma once

#include <span>
#include <string>
#include <string_view>

#include "site/SiteMap.h"

namespace pellorin::site {

class Site;

// Appends one use as a list item that reads like a search result: "Forms/frmMain.frm:12" linking
// to the line, then the line's text.
void AppendUseItem(std::string& out, const Site& site, std::string_view fromPage, const Use& use);

// Appends the uses as an <ol class="uses">; nothing when there are none.
void AppendUseList(std::string& out, const Site& site, std::string_view fromPage, std::span<const Use> uses);

}  // namespace pellorin::site
