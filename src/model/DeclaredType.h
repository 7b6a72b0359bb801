#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/Statement.h"

namespace pellorin::model {

// The type a declaration gives one name, read from its tokens.
struct DeclaredType {
    std::string text;              // as written: "pdLayer", "Long()", "String * 20", "ADODB.Recordset"
    bool array = false;            // "()" after the name, with or without bounds
    std::size_t typeToken = 0;     // the first token of the type's name after As [New]; 0 when none
};

// The letters Def<type> statements give a type: index 0 is A. Empty where none does.
using LetterTypes = std::array<std::string_view, 26>;

// Reads `DefInt A-Z, S` into `letters`; whether the statement is one.
bool ReadLetterTypes(const Statement& s, LetterTypes& letters);

// The type of the name at `name`, declared "name[(bounds)] [As [New] type [* n]] [= value]" up to
// `end` (the next "," or ")" of its list). Without As, a type character (x%, s$) or the letter's
// Def<type> gives it.
DeclaredType ReadDeclaredType(const Statement& s, std::size_t name, std::size_t end, const LetterTypes& letters);

// The result type of the procedure whose parameter list opens at `open` (or ends the statement):
// "As T" after the list, "()" after T for an array.
DeclaredType ReadResultType(const Statement& s, std::size_t name, std::size_t open, const LetterTypes& letters);

// The tokens from..end-1 as one text: "." and "()" joined, other tokens apart.
std::string JoinedTokens(const Statement& s, std::size_t from, std::size_t end);

// Index of the token after the one that closes the "(" at `open`; the end of the statement when none does.
std::size_t AfterParentheses(const Statement& s, std::size_t open);
// The end of the declarator at `from` in a list: the next "," or unmatched ")" outside
// parentheses, or the end of the statement.
std::size_t DeclaratorEnd(const Statement& s, std::size_t from);
// Index of the next "," outside parentheses at or after `from`, or `end`.
std::size_t NextComma(const Statement& s, std::size_t from, std::size_t end);

}  // namespace pellorin::model
