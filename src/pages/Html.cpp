#include "pages/Html.h"

namespace pellorin {

void AppendEscaped(std::string& out, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '<' && c != '>' && c != '&') continue;
        out.append(text.data() + run, i - run);
        out += c == '<' ? "&lt" : c == '>' ? "&gt" : "&amp";
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

void AppendAttribute(std::string& out, std::string_view text) {
    for (std::size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"')) {
        out.append(text.substr(0, quote));
        out += "&quot;";
        text.remove_prefix(quote + 1);
    }
    out.append(text);
}

}  // namespace pellorin
