#pragma once

#include <string>
#include <string_view>

#include "platform/Host.h"
#include "run/ConversionContext.h"

namespace pellorin {

// A prepared line as the page shows it, followed by "<BR>": leading and repeated whitespace made
// visible (after a space or a tab, a space becomes one dot and a tab seven), and the comment,
// from the first apostrophe on, in green, unless that apostrophe follows a double quote or "="
// and is taken for string text. A line that is blank, or whose last visible character is a tab,
// renders as "<BR>" alone. The pieces go to `out` as they are made; the line is not ended.
void RenderLine(std::string_view line, TextWriter& out);

// Turns the prepared lines at TempPath into the page at PagePath. Lines 1 and 2 are written as
// they are, under the page header.
void RenderPage(ConversionContext& ctx, Host& host);

}  // namespace pellorin
