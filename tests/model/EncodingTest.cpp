// Code page names, decoding to UTF-8 and detection of a project's code page.
#include <gtest/gtest.h>

#include "model/CodePage.h"
#include "model/CodePageDetection.h"
#include "model/TextDecoding.h"

namespace pellorin::model {
namespace {

// "注文を保存できませんでした" (the order could not be saved) in CP932.
const std::string kShiftJis =
    "\x92\x8D\x95\xB6\x82\xF0\x95\xDB\x91\xB6\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD";
// "无法保存订单，请重试" (cannot save the order, please retry) in GBK.
const std::string kGbk = "\xCE\xDE\xB7\xA8\xB1\xA3\xB4\xE6\xB6\xA9\xB5\xA5\xA3\xAC\xC7\xEB\xD6\xD8\xCA\xD4";
const std::string kReplacement = "\xEF\xBF\xBD";

struct NameCase {
    const char* given;
    const char* name;
    ByteGrouping grouping;
};

class CodePageNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CodePageNames, StandForTheWindowsCodePage) {
    const CodePage codePage = CodePageNamed(GetParam().given);
    EXPECT_EQ(codePage.name, GetParam().name);
    EXPECT_EQ(codePage.grouping, GetParam().grouping);
}

INSTANTIATE_TEST_SUITE_P(Names, CodePageNames,
                         ::testing::Values(NameCase{"Shift_JIS", "cp932", ByteGrouping::ShiftJis},
                                           NameCase{"GBK", "cp936", ByteGrouping::DoubleByte},
                                           NameCase{"GB18030", "gb18030", ByteGrouping::Gb18030},
                                           NameCase{"Big5", "cp950", ByteGrouping::DoubleByte},
                                           NameCase{"EUC-KR", "cp949", ByteGrouping::DoubleByte},
                                           NameCase{"ISO-8859-1", "windows-1252", ByteGrouping::Single},
                                           NameCase{"WINDOWS-1250", "windows-1250", ByteGrouping::Single}));

struct LengthCase {
    const char* name;
    ByteGrouping grouping;
    std::string text;
    std::size_t length;
};

class CharacterLengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CharacterLengths, GroupLeadAndTrailBytes) {
    EXPECT_EQ(CharacterLength(GetParam().grouping, GetParam().text, 0), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterLengths,
    ::testing::Values(LengthCase{"Ascii", ByteGrouping::ShiftJis, "ab", 1},
                      LengthCase{"ShiftJisLead", ByteGrouping::ShiftJis, "\x95\x5C", 2},
                      LengthCase{"ShiftJisHalfWidthKatakana", ByteGrouping::ShiftJis, "\xB1\x5C", 1},
                      LengthCase{"LeadBeforeQuoteStandsAlone", ByteGrouping::DoubleByte, "\xB1\"", 1},
                      LengthCase{"LeadAtTheEnd", ByteGrouping::DoubleByte, "\xB1", 1},
                      LengthCase{"Gb18030FourBytes", ByteGrouping::Gb18030, "\x81\x30\x81\x30", 4},
                      LengthCase{"Windows1252", ByteGrouping::Single, "\xE9\x5C", 1}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(Decoding, ShiftJisAndGbkBecomeUtf8) {
    EXPECT_EQ(DecodeToUtf8("' " + kShiftJis, "cp932"), "' 注文を保存できませんでした");
    EXPECT_EQ(DecodeToUtf8(kGbk, "cp936"), "无法保存订单，请重试");
    EXPECT_EQ(DecodeToUtf8("a\\b", "cp932"), "a\\b");
    EXPECT_EQ(DecodeToUtf8("Caf\xE9", "windows-1252"), "Café");
}

TEST(Decoding, AnUndecodableByteBecomesTheReplacementCharacter) {
    // 0x81 0x20 is a lead byte without its trail; 0x80 is no character in CP932.
    EXPECT_EQ(DecodeToUtf8("a\x81 b", "cp932"), "a" + kReplacement + " b");
    EXPECT_EQ(DecodeToUtf8("x\x80y", "cp932"), "x" + kReplacement + "y");
    EXPECT_EQ(DecodeToUtf8("end\x82", "cp932"), "end" + kReplacement);
    EXPECT_EQ(DecodeToUtf8("\xFF\xFE", "utf-8"), kReplacement + kReplacement);
}

TEST(Decoding, AnUnknownCodePageReplacesEveryHighByte) {
    EXPECT_FALSE(CanDecodeFrom("no-such-code-page"));
    EXPECT_EQ(DecodeToUtf8("a\xE9z", "no-such-code-page"), "a" + kReplacement + "z");
}

TEST(Decoding, LongTextIsDecodedWhole) {
    std::string text;
    for (int n = 0; n < 5000; ++n) text += kShiftJis;
    EXPECT_EQ(DecodeToUtf8(text, "cp932").size(), 5000u * 39u);
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

class Utf8Validity : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, IsChecked) { EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Validity,
                         ::testing::Values(Utf8Case{"Ascii", "plain", true}, Utf8Case{"TwoBytes", "caf\xC3\xA9", true},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                                           Utf8Case{"Windows1252", "caf\xE9", false},
                                           Utf8Case{"Overlong", "\xC0\xAF", false},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                                           Utf8Case{"Truncated", "\xE6\x96", false},
                                           Utf8Case{"ShiftJis", kShiftJis, false},
                                           Utf8Case{"TwoBytesAfterLongAscii", "Caption = \"caf\xC3\xA9 au lait\"", true},
                                           Utf8Case{"Windows1252AfterLongAscii", "Caption = \"caf\xE9 au lait\"", false},
                                           Utf8Case{"TruncatedAfterLongAscii", "Caption = \"\xE6\x96", false}),
                         [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

struct DetectionCase {
    const char* name;
    std::vector<std::string> lines;
    std::optional<std::string> guess;
};

class Detection : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, GuessesFromTheLinesWithHighBytes) {
    CodePageDetector detector;
    for (const std::string& line : GetParam().lines) detector.AddLine(line);
    EXPECT_EQ(detector.Guess(), GetParam().guess);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, Detection,
    ::testing::Values(
        DetectionCase{"ShiftJis", {"' " + kShiftJis, "x = 1", "    MsgBox \"" + kShiftJis + "\""}, "cp932"},
        DetectionCase{"Gbk", {"' " + kGbk, "    MsgBox \"" + kGbk + "\""}, "gb18030"},
        DetectionCase{"Windows1250",
                      {"' Zam\xF3wienie zosta\xB3o zapisane poprawnie, dzi\xEAkujemy",
                       "MsgBox \"B\xB3\xB9" "d zapisu zam\xF3wienia\""},
                      "windows-1250"},
        DetectionCase{"OnlyAsciiIsNoSample", {"Option Explicit", "x = 1"}, std::nullopt}),
    [](const ::testing::TestParamInfo<DetectionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::model
