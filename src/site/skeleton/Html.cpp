#include "site/skeleton/Html.h"

#include <array>
#include <charconv>

namespace pellorin::site {

namespace {

// The entity of each byte that escaping replaces; null for the others.
constexpr std::array<const char*, 256> kEntities = [] {
    std::array<const char*, 256> entities{};
    entities['&'] = "&amp;";
    entities['<'] = "&lt;";
    entities['>'] = "&gt;";
    entities['"'] = "&quot;";
    return entities;
}();

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* entity = kEntities[static_cast<unsigned char>(text[at])];
        if (entity == nullptr) continue;
        out.append(text.data() + plain, at - plain);
        out.append(entity);
        plain = at + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
}

std::string Escaped(std::string_view text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
}

void AppendLink(std::string& out, std::string_view href, std::string_view text, std::string_view attributes) {
    out += "<a href=\"";
    AppendEscaped(out, href);
    out += '"';
    out += attributes;
    out += '>';
    AppendEscaped(out, text);
    out += "</a>";
}

void AppendNumber(std::string& out, std::size_t value) {
    char digits[20];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace pellorin::site
