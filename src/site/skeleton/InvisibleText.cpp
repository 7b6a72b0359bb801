#include "site/skeleton/InvisibleText.h"

#include <cstdint>

#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

bool IsInvisible(std::uint32_t code) {
    return code == 0x00AD || code == 0x061C || code == 0x180E || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x2064) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

// The character a two- or three-byte UTF-8 sequence at `at` encodes, with its length; 0 for any other.
std::uint32_t CodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[at + n]); };
    const auto follows = [&](std::size_t n) { return at + n < text.size() && (byte(n) & 0xC0) == 0x80; };
    if ((byte(0) & 0xE0) == 0xC0 && follows(1)) {
        length = 2;
        return (static_cast<std::uint32_t>(byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    }
    if ((byte(0) & 0xF0) == 0xE0 && follows(1) && follows(2)) {
        length = 3;
        return (static_cast<std::uint32_t>(byte(0) & 0x0F) << 12) | (static_cast<std::uint32_t>(byte(1) & 0x3F) << 6) |
               (byte(2) & 0x3F);
    }
    return 0;
}

std::string CodePointName(std::uint32_t code) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string name = "U+";
    for (int shift = 12; shift >= 0; shift -= 4) name += kHex[(code >> shift) & 0xF];
    return name;
}

}  // namespace

void AppendMarkingInvisibles(std::string& out, std::string_view text) {
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (static_cast<unsigned char>(text[at]) < 0xC2) continue;
        std::size_t length = 0;
        const std::uint32_t code = CodeAt(text, at, length);
        if (!IsInvisible(code)) continue;
        AppendEscaped(out, text.substr(plain, at - plain));
        const std::string name = CodePointName(code);
        out += "<span class=\"invisible\" title=\"" + name + "\">" + name + "</span>";
        at += length - 1;
        plain = at + 1;
    }
    AppendEscaped(out, text.substr(plain));
}

}  // namespace pellorin::site
