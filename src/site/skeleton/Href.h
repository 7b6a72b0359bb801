#pragma once

#include <string>
#include <string_view>

namespace pellorin::site {

// A link from the page at `from` to the page at `to`, both paths below the site's directory with
// "/" between their parts, so that the site works wherever it is copied or served. Characters
// that a URL path cannot hold as they are (space, %, #, ?, :, brackets ...) are percent-encoded;
// UTF-8 is kept, and &, <, > and " never appear, so a link goes into HTML as it is. `fragment`
// (without "#") is appended when not empty.
std::string RelativeHref(std::string_view from, std::string_view to, std::string_view fragment = {});

// A fragment name for a name of the code: letters, digits and "_" kept, bytes of UTF-8 kept,
// anything else "_".
std::string AnchorName(std::string_view prefix, std::string_view name);

}  // namespace pellorin::site
