#pragma once

#include <string>
#include <string_view>

#include "driver/ConversionContext.h"
#include "platform/Host.h"

namespace pellorin {

// Leading and repeated whitespace made visible: after a space or a tab, a space becomes one
// dot and a tab seven. A line that is blank, or whose last visible character is a tab, renders
// as nothing at all.
void RenderWhitespace(std::string_view line, std::string& rendered);
// The rendered line with its comment, from the first apostrophe on, in green, and "<BR>" after
// it. An apostrophe just after a double quote or "=" is taken for string text.
void ColourComment(std::string_view rendered, std::string& written);

// Turns the prepared lines at TempPath into the page at PagePath. Lines 1 and 2 are written as
// they are, under the page header.
void RenderPage(ConversionContext& ctx, Host& host);

}  // namespace pellorin
