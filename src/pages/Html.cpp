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

bool NeedsEscaping(std::string_view text) { return text.find_first_of("<>&") != std::string_view::npos; }

void WriteEscaped(TextWriter& out, std::string_view text) {
    constexpr std::size_t kChunk = 16 * 1024;
    std::string escaped;
    while (!text.empty()) {
        const std::string_view chunk = text.substr(0, kChunk);
        if (NeedsEscaping(chunk)) {
            escaped.clear();
            AppendEscaped(escaped, chunk);
            out.Write(escaped);
        } else {
            out.Write(chunk);
        }
        text.remove_prefix(chunk.size());
    }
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
