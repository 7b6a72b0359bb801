#include "site/data_files/TextLines.h"

#include <algorithm>

#include "model/TextDecoding.h"
#include "site/data_files/JsonText.h"

namespace pellorin::site {

namespace {

char Folded(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return static_cast<char>(byte - 'A' + 'a');
    return byte < 0x80 ? static_cast<char>(byte) : kNotAscii;
}

// UTF-16 units of UTF-8 text: one for each character, two for those beyond the first plane.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

// The line's text in UTF-8, made piece by piece so that the places of its strings and comment
// are known in UTF-16 units.
class LineBuilder {
public:
    LineBuilder(const model::SourceFile& file, std::string_view line)
        : file_(file), decoded_(file.encoding != "utf-8" && model::HasHighBytes(line)) {}

    // Appends bytes of the line and returns where they start.
    std::size_t Append(std::string_view bytes) {
        const std::size_t start = units_;
        if (decoded_ && model::HasHighBytes(bytes)) {
            const std::string utf8 = model::DecodeToUtf8(bytes, file_.encoding);
            text_ += utf8;
            units_ += Utf16Length(utf8);
        } else {
            text_ += bytes;
            units_ += Utf16Length(bytes);
        }
        return start;
    }
    std::size_t Units() const { return units_; }
    const std::string& Text() const { return text_; }

private:
    const model::SourceFile& file_;
    bool decoded_;
    std::string text_;
    std::size_t units_ = 0;
};

}  // namespace

std::uint32_t TrigramCode(char a, char b, char c) {
    return (static_cast<std::uint32_t>(a & 0x7F) << 14) | (static_cast<std::uint32_t>(b & 0x7F) << 7) |
           static_cast<std::uint32_t>(c & 0x7F);
}

void TrigramSet::AddLine(std::string_view utf8) {
    char window[3] = {};
    int filled = 0;
    const auto add = [&](char unit) {
        window[0] = window[1];
        window[1] = window[2];
        window[2] = unit;
        if (++filled < 3) return;
        const std::uint32_t code = TrigramCode(window[0], window[1], window[2]);
        std::uint64_t& word = seen_[code / 64];
        const std::uint64_t bit = std::uint64_t{1} << (code % 64);
        if ((word & bit) != 0) return;
        word |= bit;
        codes_.push_back(code);
    };
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // the rest of a character already counted
        add(Folded(byte));
        if (byte >= 0xF0) add(kNotAscii);  // a character that UTF-16 writes in two units
    }
}

std::vector<std::uint32_t> TrigramSet::Take() {
    for (const std::uint32_t code : codes_) seen_[code / 64] = 0;
    std::sort(codes_.begin(), codes_.end());
    return std::exchange(codes_, {});
}

void AppendTextLine(std::string& out, const model::SourceFile& file, std::uint32_t line, TrigramSet& trigrams) {
    const std::string_view text = file.source.Line(line);
    LineBuilder built(file, text);
    std::vector<std::size_t> strings;  // begin, end ...
    std::ptrdiff_t comment = -1;
    std::size_t plain = 0;
    for (const model::Token& token : file.source.TokensOf(line)) {
        const bool isString = token.kind == model::TokenKind::String;
        if (!isString && token.kind != model::TokenKind::Comment) continue;
        built.Append(text.substr(plain, token.begin - plain));
        const std::size_t begin = built.Append(text.substr(token.begin, token.length));
        if (isString) {
            strings.push_back(begin);
            strings.push_back(built.Units());
        } else {
            comment = static_cast<std::ptrdiff_t>(begin);
        }
        plain = token.begin + token.length;
    }
    built.Append(text.substr(std::min(plain, text.size())));
    trigrams.AddLine(built.Text());
    const bool marked = comment >= 0 || !strings.empty();
    if (marked) out += '[';
    AppendJsonString(out, built.Text());
    if (marked) {
        out += ',';
        if (comment < 0) {
            out += "-1";
        } else {
            AppendJsonValue(out, static_cast<std::uint32_t>(comment));
        }
        for (const std::size_t place : strings) {
            out += ',';
            AppendJsonValue(out, static_cast<std::uint32_t>(place));
        }
        out += ']';
    }
    out += ',';
}

}  // namespace pellorin::site
