#pragma once

#include <cstddef>
#include <string_view>

namespace pellorin {

// UTF-8 text counted and cut by characters rather than bytes.

// The second to last bytes of a character.
inline bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CharacterCount(std::string_view text);

// The first `characters` characters of `text`, never cutting one in two.
std::string_view FirstCharacters(std::string_view text, std::size_t characters);

}  // namespace pellorin
