#include "site/data_files/JsonText.h"

#include <array>

#include <nlohmann/json.hpp>

#include "model/TextDecoding.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

using Json = nlohmann::ordered_json;

// The escape of each byte below 0x20, '"' and '\'; null for bytes kept as they are.
constexpr std::array<const char*, 256> kEscapes = [] {
    std::array<const char*, 256> escapes{};
    constexpr const char* kControls[32] = {
        "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
        "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
        "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
        "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
    for (std::size_t c = 0; c < 32; ++c) escapes[c] = kControls[c];
    escapes['"'] = "\\\"";
    escapes['\\'] = "\\\\";
    return escapes;
}();

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    // What is not UTF-8 is replaced as the library replaces it.
    if (!model::IsValidUtf8(text)) {
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* escape = kEscapes[static_cast<unsigned char>(text[at])];
        if (escape == nullptr) continue;
        out.append(text.data() + plain, at - plain);
        out += escape;
        plain = at + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

void AppendJsonValue(std::string& out, std::string_view text) { AppendJsonString(out, text); }

void AppendJsonValue(std::string& out, std::uint32_t number) { AppendNumber(out, number); }

void AppendJsonValue(std::string& out, bool truth) { out += truth ? "true" : "false"; }

}  // namespace pellorin::site
