// JSON written without the library's objects: the same bytes as the library's own dump.
#include <gtest/gtest.h>

#include "site/data_files/JsonText.h"

#include <nlohmann/json.hpp>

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
    const Json& value = GetParam().value;
    std::string out = "before ";
    if (value.is_string()) {
        AppendJsonString(out, value.get_ref<const std::string&>());
    } else if (value.is_boolean()) {
        AppendJsonValue(out, value.get<bool>());
    } else {
        AppendJsonValue(out, value.get<std::uint32_t>());
    }
    EXPECT_EQ(out, "before " + Dumped(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonText,
    ::testing::Values(
        JsonCase{"Plain", "frmMain"}, JsonCase{"Empty", ""},
        JsonCase{"QuotesAndBackslashes", "say \"hi\" to C:\\dir\\"},
        JsonCase{"ControlCharacters", std::string(kControls, sizeof kControls - 1)},
        JsonCase{"DeleteAndSlash", "a\x7f/b"}, JsonCase{"Utf8", "caf\xC3\xA9 \xE8\xA1\xA8"},
        JsonCase{"NotUtf8", "caf\xE9 ok \xC3"}, JsonCase{"ShortNotUtf8", "k\xE9"}, JsonCase{"Largest", 4294967295u},
        JsonCase{"Zero", 0u}, JsonCase{"True", true}, JsonCase{"False", false}),
    [](const ::testing::TestParamInfo<JsonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::site
