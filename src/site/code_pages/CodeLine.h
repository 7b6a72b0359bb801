#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/SourceFile.h"

namespace pellorin::site {

// A name on a line of code that the page links: a use (to its definition) or a definition (with
// the id that links to it, leading to its list of uses).
struct NameLink {
    std::uint32_t line;
    std::uint32_t column;  // 1-based byte column of the name
    std::uint32_t length;  // bytes of the name
    std::string_view href;   // as RelativeHref makes it: nothing in it needs escaping
    std::string_view title;  // escaped
    std::string_view id;     // the definition's own id; empty for a use and a property's later header
    bool definition = false;  // a definition, or the Let or Set header of a property defined above
};

// Appends line `line` of `file` as one element with id "L<n>": its number linking to itself,
// then its text in UTF-8 with keywords, strings, comments, numbers, dates, directives and labels
// in spans of their own and `links` (those of this line, in column order) as links. Spaces stay
// as they are, for a <pre>.
void AppendCodeLine(std::string& out, const model::SourceFile& file, std::uint32_t line,
                    std::span<const NameLink> links);

// Appends line `line` of a branch that #If leaves out: its text alone, greyed, as the compiler
// reads none of it.
// The opening of a block of code lines whose first is `firstLine`: they are numbered from it.
void AppendCodeBlockStart(std::string& out, std::uint32_t firstLine);

void AppendInactiveLine(std::string& out, const model::SourceFile& file, std::uint32_t line);

// The class of the span a token of this kind is shown in; null for names and operators.
const char* TokenClass(model::TokenKind kind);

}  // namespace pellorin::site
