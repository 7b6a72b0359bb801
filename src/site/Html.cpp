#include "site/Html.h"

namespace pellorin::site {

void AppendEscaped(std::string& out, std::string_view text) {
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* entity = nullptr;
        switch (text[at]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default: continue;
        }
        out.append(text.substr(plain, at - plain));
        out.append(entity);
        plain = at + 1;
    }
    out.append(text.substr(plain));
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

std::string Number(std::size_t value) { return std::to_string(value); }

}  // namespace pellorin::site
