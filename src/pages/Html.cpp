#include "pages/Html.h"

namespace pellorin {

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt"; break;
        case '>': out += "&gt"; break;
        case '&': out += "&amp"; break;
        default: out += c; break;
        }
    }
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

void AppendAttribute(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '"') {
            out += "&quot;";
        } else {
            out += c;
        }
    }
}

}  // namespace pellorin
