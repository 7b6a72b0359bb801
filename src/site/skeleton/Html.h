#pragma once

#include <string>
#include <string_view>

namespace pellorin::site {

// Appends UTF-8 text as HTML text or as the value of a double-quoted attribute: & < > " escaped.
void AppendEscaped(std::string& out, std::string_view text);
std::string Escaped(std::string_view text);

// Appends <a href="HREF" ...>TEXT</a>, the text escaped; `attributes` (already escaped, with a
// leading space) go after the href.
void AppendLink(std::string& out, std::string_view href, std::string_view text, std::string_view attributes = {});

// The decimal digits of a number.
void AppendNumber(std::string& out, std::size_t value);

}  // namespace pellorin::site
