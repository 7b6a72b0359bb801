#include "run/Html.h"

#include <array>

namespace pellorin {

namespace {

// The three characters that escaping replaces, looked up a byte at a time.
constexpr std::array<bool, 256> kReplaced = [] {
    std::array<bool, 256> table{};
    table['<'] = table['>'] = table['&'] = true;
    return table;
}();

bool Replaced(char c) { return kReplaced[static_cast<unsigned char>(c)]; }

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!Replaced(c)) continue;
        out.append(text.data() + run, i - run);
        out += c == '<' ? "&lt" : c == '>' ? "&gt" : "&amp";
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

bool NeedsEscaping(std::string_view text) {
    for (const char c : text) {
        if (Replaced(c)) return true;
    }
    return false;
}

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
