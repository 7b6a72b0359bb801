#pragma once

#include <string>
#include <string_view>

namespace pellorin::site {

// Appends UTF-8 text as HTML text, escaped, with every character that changes how text around it
// reads without showing itself (the bidirectional controls U+202A-202E, U+2066-2069, U+200E,
// U+200F, U+061C; zero-width and other format characters) marked and made visible:
// <span class="invisible" title="U+202E">U+202E</span>. Code that reads differently from what it
// does cannot hide on a code page.
void AppendMarkingInvisibles(std::string& out, std::string_view text);

}  // namespace pellorin::site
