#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "model/LexedSource.h"

namespace pellorin::model {

// One logical statement of code: the tokens from its start to the next ":" separator or the end
// of its line, across " _" continuations, without comments, labels and continuations.
class Statement {
public:
    explicit Statement(const LexedSource& source) : source_(source) {}

    struct Place {
        std::uint32_t line;
        std::uint32_t token;  // index in the source's AllTokens()
    };

    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    const Token& TokenAt(std::size_t n) const { return source_.AllTokens()[places_[n].token]; }
    TokenKind KindAt(std::size_t n) const { return n < size() ? TokenAt(n).kind : TokenKind::Comment; }
    std::string_view TextAt(std::size_t n) const { return source_.TextOf(places_[n].line, TokenAt(n)); }
    std::uint32_t LineAt(std::size_t n) const { return places_[n].line; }
    std::uint32_t ColumnAt(std::size_t n) const { return TokenAt(n).begin + 1; }
    std::uint32_t FirstLine() const { return places_.front().line; }
    std::uint32_t LastLine() const { return places_.back().line; }

    // Whether token n is the keyword `word` (given in lower case).
    bool IsKeyword(std::size_t n, std::string_view word) const;
    bool IsOperator(std::size_t n, std::string_view text) const;
    // A name: an identifier, or a statement word such as Name or Print used as one.
    bool IsName(std::size_t n) const;

    void Clear() { places_.clear(); }
    void Add(std::uint32_t line, std::uint32_t token) { places_.push_back({line, token}); }

private:
    const LexedSource& source_;
    std::vector<Place> places_;
};

// Calls `visit` with every statement of the lines after `headerLines`, in order. Directive lines
// (#If, #Const) are statements too; the visitor tells them by their first token.
void ForEachStatement(const LexedSource& source, std::uint32_t headerLines,
                      const std::function<void(const Statement&)>& visit);

}  // namespace pellorin::model
