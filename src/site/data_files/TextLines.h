#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/SourceFile.h"

namespace pellorin::site {

// The full-text index finds a line by the trigrams of its text: three UTF-16 units with ASCII
// letters in lower case and every other unit above ASCII as one stand-in (0x7F), so that a
// search that ignores case finds, among the lines of each trigram, every line it matches.
// A trigram's code is (a << 14) | (b << 7) | c.
inline constexpr std::uint32_t kTrigramCodes = 1u << 21;
inline constexpr char kNotAscii = 0x7F;

// The distinct trigrams of the lines given to it, in code order. Kept between blocks: a bit for
// every code tells which are in already.
class TrigramSet {
public:
    TrigramSet() : seen_(kTrigramCodes / 64) {}
    void AddLine(std::string_view utf8);
    // The codes added since the last Take, sorted; the set is empty again.
    std::vector<std::uint32_t> Take();

private:
    std::vector<std::uint64_t> seen_;
    std::vector<std::uint32_t> codes_;
};

// The code a search script gives the same three units.
std::uint32_t TrigramCode(char a, char b, char c);

// Appends line `line` of `file` in UTF-8 as a JSON value followed by a comma: the text as a
// string when it holds no string literal and no comment; else [text, comment, begin, end ...],
// where comment is where its comment starts (-1: none) and each begin, end pair bounds a string
// literal, quotes included, all in UTF-16 units as a script counts them. The line's text goes
// to `trigrams` too.
void AppendTextLine(std::string& out, const model::SourceFile& file, std::uint32_t line, TrigramSet& trigrams);

}  // namespace pellorin::site
