// What a file's bytes say about its decoding: ASCII, UTF-8 line by line, or the code page's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Utf8Check.h"

namespace pellorin::model {
namespace {

struct CheckCase {
    const char* name;
    std::vector<std::string> lines;
    bool highBytes;
    bool joined;
    bool eachLine;
};

class Utf8Checks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Utf8Checks, SayHowTheFileStandsToUtf8) {
    SourceText text;
    for (const std::string& line : GetParam().lines) text.AddLine(line);
    const Utf8Check check = CheckUtf8(text);
    EXPECT_EQ(check.highBytes, GetParam().highBytes);
    EXPECT_EQ(check.joined, GetParam().joined);
    EXPECT_EQ(check.lines, GetParam().eachLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Checks,
    ::testing::Values(CheckCase{"Ascii", {"Option Explicit", "", "x = 1"}, false, true, true},
                      CheckCase{"Utf8", {"' caf\xC3\xA9", "", "s = \"\xE8\xA1\xA8\""}, true, true, true},
                      CheckCase{"Windows1252", {"' caf\xE9", "x = 1"}, true, false, false},
                      // Each line cut in the middle of "é": joined, the bytes are well-formed.
                      CheckCase{"SequenceOverALineEnd", {"' caf\xC3", "\xA9"}, true, true, false},
                      CheckCase{"SequenceOverAnEmptyLine", {"' caf\xC3", "", "\xA9 x"}, true, true, false}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::model
