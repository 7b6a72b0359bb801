#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "model/Keywords.h"
#include "model/LexedSource.h"

namespace pellorin::model {

// One logical statement of code: the tokens from its start to the next ":" separator or the end
// of its line, across " _" continuations, without comments, labels and continuations.
class Statement {
public:
    explicit Statement(const LexedSource& source) : source_(source) {}

    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    const Token& TokenAt(std::size_t n) const { return places_[n].token; }
    TokenKind KindAt(std::size_t n) const { return n < size() ? places_[n].token.kind : TokenKind::Comment; }
    std::string_view TextAt(std::size_t n) const { return {places_[n].text, places_[n].token.length}; }
    std::uint32_t LineAt(std::size_t n) const { return places_[n].line; }
    std::uint32_t ColumnAt(std::size_t n) const { return places_[n].token.begin + 1; }
    std::uint32_t FirstLine() const { return places_.front().line; }
    std::uint32_t LastLine() const { return places_.back().line; }

    // Whether token n is the keyword `word`.
    bool IsKeyword(std::size_t n, Keyword word) const { return n < size() && places_[n].token.word == word.Number(); }
    bool IsOperator(std::size_t n, std::string_view text) const {
        return KindAt(n) == TokenKind::Operator && TextAt(n) == text;
    }
    // A name: an identifier, or a statement word such as Name or Print used as one.
    bool IsName(std::size_t n) const {
        if (n >= size()) return false;
        const Token& token = places_[n].token;
        return token.kind == TokenKind::Identifier || (token.kind == TokenKind::Keyword && IsStatementWord(token.word));
    }

    void Clear() { places_.clear(); }
    // Token `token` of the source's AllTokens(), on line `line`.
    void Add(std::uint32_t line, std::uint32_t token) {
        const Token& at = source_.AllTokens()[token];
        places_.push_back({at, line, source_.Line(line).data() + at.begin});
    }

private:
    // A copy of each token with its text: the statement's readers ask for them many times over.
    struct Place {
        Token token;
        std::uint32_t line;
        const char* text;
    };

    const LexedSource& source_;
    std::vector<Place> places_;
};

// Calls `visit` with every statement of the lines after `headerLines`, in order. Directive lines
// (#If, #Const) are statements too; the visitor tells them by their first token.
void ForEachStatement(const LexedSource& source, std::uint32_t headerLines,
                      const std::function<void(const Statement&)>& visit);

}  // namespace pellorin::model
