// JSON written without the library's objects: the same bytes as the library's own dump.
#include <gtest/gtest.h>

#include "site/data_files/JsonText.h"

namespace pellorin::site {
namespace {

using Json = nlohmann::ordered_json;

std::string Dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

constexpr char kControls[] = "tab\tline\nreturn\rfeed\fback\bnul\0bell\x07 esc\x1b";

struct JsonCase {
    const char* name;
    Json value;
};

class JsonText : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonText, IsWhatTheLibraryDumps) {
    std::string out = "before ";
    AppendJson(out, GetParam().value);
    EXPECT_EQ(out, "before " + Dumped(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonText,
    ::testing::Values(
        JsonCase{"Plain", "frmMain"}, JsonCase{"Empty", ""},
        JsonCase{"QuotesAndBackslashes", "say \"hi\" to C:\\dir\\"},
        JsonCase{"ControlCharacters", std::string(kControls, sizeof kControls - 1)},
        JsonCase{"DeleteAndSlash", "a\x7f/b"}, JsonCase{"Utf8", "caf\xC3\xA9 \xE8\xA1\xA8"},
        JsonCase{"NotUtf8", "caf\xE9 ok \xC3"}, JsonCase{"Unsigned", 4294967295u}, JsonCase{"Negative", -12},
        JsonCase{"Zero", 0}, JsonCase{"Booleans", Json::array({true, false})}, JsonCase{"Null", nullptr},
        JsonCase{"Fraction", 1.5},
        JsonCase{"Nested", Json::object({{"id", 3}, {"name", "x\"y"}, {"lines", Json::array({1, 2})}, {"none", Json::object()}})},
        JsonCase{"EmptyArray", Json::array()}, JsonCase{"KeyNotUtf8", Json::object({{"k\xE9", 1}})}),
    [](const ::testing::TestParamInfo<JsonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::site
