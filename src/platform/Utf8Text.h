#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace pellorin {

// The second and later bytes of a character of UTF-8.
inline bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How many characters of UTF-8 `text` holds (bytes that are not UTF-8 count one each).
inline std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// The first `characters` characters of `text`, never cutting one of UTF-8 in two.
inline std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (!IsContinuationByte(text[end]) && seen++ == characters) break;
    }
    return text.substr(0, end);
}

}  // namespace pellorin
