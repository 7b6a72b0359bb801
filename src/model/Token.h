#pragma once

#include <cstdint>

namespace pellorin::model {

enum class TokenKind : std::uint8_t {
    Identifier,    // a name, with its type suffix (Name$) or its brackets ([Select])
    Keyword,       // a reserved word, or a statement word such as Print or Open
    Number,        // 12, 1.5E3, &H1F&, &O17, 2#
    String,        // "text", quotes and "" escapes included
    Date,          // #1/2/99#
    Comment,       // ' or Rem to the end of the line
    Operator,      // punctuation and operators: . ! ( ) , = <> := # ...
    Directive,     // #If, #ElseIf, #Else, #End, #Const
    Continuation,  // the " _" that joins a line to the next
    Label,         // a line label (Retry:) or a line number at the start of a line
};

// One token of a physical line. `begin` is the 0-based byte offset in the line.
struct Token {
    std::uint32_t begin;
    std::uint32_t length;
    TokenKind kind;
    std::uint8_t word = 0;  // a Keyword's WordNumber (model/Keywords.h); 0 for other tokens
};

enum class LineKind : std::uint8_t {
    Blank,
    Comment,   // nothing but a comment
    Code,      // at least one token that is not a comment
    Designer,  // part of the designer header of a form, user control, class ...
};

}  // namespace pellorin::model
