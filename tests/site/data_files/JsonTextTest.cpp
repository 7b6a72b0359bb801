// JSON written without the library's objects: the same bytes as the library's own dump.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "site/data_files/JsonText.h"

namespace pellorin::site {
namespace {

using Json = nlohmann::ordered_json;

std::string Dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

constexpr char kControls[] = "tab\tline\nreturn\rfeed\fback\bnul\0bell\x07 esc\x1b";

struct StringCase {
    const char* name;
    std::string text;
};

class JsonString : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonString, IsWhatTheLibraryDumps) {
    std::string out = "before ";
    AppendJsonString(out, GetParam().text);
    EXPECT_EQ(out, "before " + Dumped(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonString,
    ::testing::Values(StringCase{"Plain", "frmMain"}, StringCase{"Empty", ""},
                      StringCase{"QuotesAndBackslashes", "say \"hi\" to C:\\dir\\"},
                      StringCase{"ControlCharacters", std::string(kControls, sizeof kControls - 1)},
                      StringCase{"DeleteAndSlash", "a\x7f/b"}, StringCase{"Utf8", "caf\xC3\xA9 \xE8\xA1\xA8"},
                      StringCase{"NotUtf8", "caf\xE9 ok \xC3"}, StringCase{"KeyNotUtf8", "k\xE9"}),
    [](const ::testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

// The kinds of value an entry's fields have besides strings.
struct ValueCase {
    const char* name;
    std::function<void(std::string&)> append;
    Json value;
};

class JsonValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(JsonValue, IsWhatTheLibraryDumps) {
    std::string out = "before ";
    GetParam().append(out);
    EXPECT_EQ(out, "before " + Dumped(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonValue,
    ::testing::Values(
        ValueCase{"Zero", [](std::string& out) { AppendJsonValue(out, std::uint32_t{0}); }, 0},
        ValueCase{"Unsigned", [](std::string& out) { AppendJsonValue(out, std::uint32_t{4294967295u}); }, 4294967295u},
        ValueCase{"True", [](std::string& out) { AppendJsonValue(out, true); }, true},
        ValueCase{"False", [](std::string& out) { AppendJsonValue(out, false); }, false},
        ValueCase{"String", [](std::string& out) { AppendJsonValue(out, std::string_view("x\"y")); }, "x\"y"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::site
