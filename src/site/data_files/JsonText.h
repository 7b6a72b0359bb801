#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pellorin::site {

// JSON text byte for byte as the JSON library dumps it without indents, UTF-8 kept as it is and
// bytes that are not UTF-8 replaced, but without making the library's objects first: the files
// of a big site hold hundreds of thousands of entries.

// A string, quoted and escaped.
void AppendJsonString(std::string& out, std::string_view text);

// Values of the kinds an entry's fields have.
void AppendJsonValue(std::string& out, std::string_view text);
void AppendJsonValue(std::string& out, std::uint32_t number);
void AppendJsonValue(std::string& out, bool truth);

}  // namespace pellorin::site
