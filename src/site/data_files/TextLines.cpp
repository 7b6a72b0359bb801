#include "site/data_files/TextLines.h"

#include <algorithm>
#include <utility>

#include "model/TextDecoding.h"
#include "platform/Utf8Text.h"
#include "site/data_files/JsonText.h"

namespace pellorin::site {

namespace {

std::uint8_t Folded(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return static_cast<std::uint8_t>(byte - 'A' + 'a');
    return byte < 0x80 ? byte : static_cast<std::uint8_t>(kNotAscii);
}

// UTF-16 units of UTF-8 text: one for each character, two for those beyond the first plane.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        if (!IsContinuationByte(c)) ++units;
        if (static_cast<unsigned char>(c) >= 0xF0) ++units;
    }
    return units;
}

// The line's text in UTF-8, read piece by piece so that the places of its strings and comment
// are known in UTF-16 units. Most lines are ASCII, or the file's own UTF-8, and are not copied.
class LineBuilder {
public:
    LineBuilder(const model::SourceFile& file, std::string_view line)
        : file_(file), line_(line), decoded_(file.encoding != "utf-8" && model::HasHighBytes(line)) {}

    // Reads bytes of the line, the next after those read before, and returns where they start.
    std::size_t Append(std::string_view bytes) {
        const std::size_t start = units_;
        if (decoded_ && model::HasHighBytes(bytes)) {
            const std::string utf8 = model::DecodeToUtf8(bytes, file_.encoding);
            text_ += utf8;
            units_ += Utf16Length(utf8);
        } else {
            if (decoded_) text_ += bytes;
            units_ += Utf16Length(bytes);
        }
        return start;
    }
    std::size_t Units() const { return units_; }
    std::string_view Text() const { return decoded_ ? std::string_view(text_) : line_; }

private:
    const model::SourceFile& file_;
    std::string_view line_;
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
    std::uint32_t code = 0;  // the last three units
    std::size_t units = 0;
    for (const char c : utf8) {
        if (IsContinuationByte(c)) continue;  // the rest of a character already counted
        const auto byte = static_cast<unsigned char>(c);
        // A character beyond the first plane is two units of UTF-16.
        for (int unit = byte >= 0xF0 ? 2 : 1; unit > 0; --unit) {
            code = ((code << 7) | static_cast<std::uint32_t>(Folded(byte))) & (kTrigramCodes - 1);
            if (++units < 3) continue;
            std::uint64_t& word = seen_[code >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (code & 63);
            if ((word & bit) == 0) {
                word |= bit;
                codes_.push_back(code);
            }
        }
    }
}

// Sorted by a radix sort of two rounds, eleven bits and ten: a block has thousands of codes.
std::vector<std::uint32_t> TrigramSet::Take() {
    for (const std::uint32_t code : codes_) seen_[code >> 6] = 0;
    std::vector<std::uint32_t> sorted(codes_.size());
    for (const unsigned shift : {0u, 11u}) {
        std::uint32_t start[2049] = {};
        for (const std::uint32_t code : codes_) ++start[((code >> shift) & 2047) + 1];
        for (std::size_t k = 1; k < 2049; ++k) start[k] += start[k - 1];
        for (const std::uint32_t code : codes_) sorted[start[(code >> shift) & 2047]++] = code;
        codes_.swap(sorted);
    }
    return std::exchange(codes_, {});
}

void AppendTextLine(std::string& out, const model::SourceFile& file, std::uint32_t line, TrigramSet& trigrams) {
    const std::string_view text = file.source.Line(line);
    LineBuilder built(file, text);
    thread_local std::vector<std::size_t> strings;  // begin, end ...
    strings.clear();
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
