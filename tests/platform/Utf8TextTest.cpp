#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

namespace pellorin {
namespace {

// Counted and cut by characters: a character of two, three or four bytes is one, and is never cut
// in two; a stray continuation byte belongs to the character before it.
TEST(Utf8Text, CountsAndCutsWholeCharacters) {
    const struct {
        const char* text;
        std::size_t characters;
        std::size_t kept;
        const char* first;
    } cases[] = {
        {"plain", 5, 3, "pla"},
        {"caf\xC3\xA9s", 5, 4, "caf\xC3\xA9"},
        {"\xE8\xA1\xA8\xF0\x9F\x98\x80x", 3, 2, "\xE8\xA1\xA8\xF0\x9F\x98\x80"},
        {"ab", 2, 5, "ab"},
        {"a\x80" "b", 2, 1, "a\x80"},
        {"", 0, 3, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(FirstCharacters(c.text, c.kept), c.first) << c.text;
    }
}

}  // namespace
}  // namespace pellorin
