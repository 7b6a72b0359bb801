#include "platform/VbString.h"

#include <gtest/gtest.h>

#include "platform/RunTimeError.h"

namespace pellorin::vb {
namespace {

TEST(VbString, InStrCountsFromOneAndFindsTheEmptyTextAtTheStart) {
    EXPECT_EQ(InStr("Private Sub x", "Sub "), 9);
    EXPECT_EQ(InStr("abc", "d"), 0);
    EXPECT_EQ(InStr("abc", ""), 1);
    EXPECT_EQ(InStr("abcabc", "abc", 2), 4);
}

TEST(VbString, MidAndLeftFailOnANegativeLengthOrAStartBelowOne) {
    EXPECT_EQ(Mid("Begin Form Form1 ", 12, 5), "Form1");
    EXPECT_EQ(Mid("abc", 4, 2), "");
    EXPECT_EQ(Mid("abc", 2, 10), "bc");
    EXPECT_EQ(Left("abc", 0), "");
    EXPECT_THROW(Mid("abc", 1, -1), RunTimeError);
    EXPECT_THROW(Mid("abc", 0, 1), RunTimeError);
    EXPECT_THROW(Left("abc", -1), RunTimeError);
}

TEST(VbString, TrimRemovesSpacesButKeepsTabs) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\t a \t"), "\t a \t");
    EXPECT_EQ(Trim("   "), "");
}

TEST(VbString, StrPutsASpaceBeforeANumberThatIsNotNegative) {
    EXPECT_EQ(Str(3), " 3");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-2), "-2");
    EXPECT_EQ(Digits(12), "12");
}

TEST(VbString, CaseFoldingIsAsciiOnly) {
    EXPECT_EQ(LCase("AbC\xC9"), "abc\xC9");
    EXPECT_EQ(UCase("abc\xE9"), "ABC\xE9");
    EXPECT_TRUE(EqualsIgnoringCase("Form1.FRM", "FORM1.frm"));
}

TEST(VbString, ContainsIgnoringCaseFindsAnyLetterCase) {
    const struct {
        const char* text;
        bool found;
    } cases[] = {
        {"Private Function Total()", true}, {"x = FUNCTION y", true},   {"fUnCtIoN ", true},
        {"funcfunction ", true},            {"Function", false},        {"function(", false},
        {"", false},                        {"If a Then f = 1", false}, {"ends in function ", true},
    };
    for (const auto& c : cases) EXPECT_EQ(ContainsIgnoringCase(c.text, "function "), c.found) << c.text;
    EXPECT_TRUE(ContainsIgnoringCase("anything", ""));
}

}  // namespace
}  // namespace pellorin::vb
