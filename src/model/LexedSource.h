#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/CodePage.h"
#include "model/SourceText.h"
#include "model/Token.h"

namespace pellorin::model {

// A file's lines with their tokens. The tokens of line n are TokensOf(n); designer header
// lines are lexed too, so that a page can colour their strings and comments.
class LexedSource {
public:
    LexedSource() = default;
    LexedSource(SourceText text, ByteGrouping grouping, std::uint32_t headerLines);

    const SourceText& Text() const { return text_; }
    std::size_t LineCount() const { return text_.LineCount(); }
    std::string_view Line(std::size_t number) const { return text_.Line(number); }
    LineKind KindOf(std::size_t line) const { return kinds_[line - 1]; }
    std::span<const Token> TokensOf(std::size_t line) const;
    // Index in AllTokens() of the first token of `line`.
    std::uint32_t FirstTokenOf(std::size_t line) const { return firstToken_[line - 1]; }
    const std::vector<Token>& AllTokens() const { return tokens_; }
    std::string_view TextOf(std::size_t line, const Token& token) const {
        return Line(line).substr(token.begin, token.length);
    }

private:
    SourceText text_;
    std::vector<Token> tokens_;
    std::vector<std::uint32_t> firstToken_;  // one per line, and one past the last
    std::vector<LineKind> kinds_;
};

}  // namespace pellorin::model
