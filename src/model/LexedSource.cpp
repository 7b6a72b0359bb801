#include "model/LexedSource.h"

#include "model/Lexer.h"

namespace pellorin::model {

LexedSource::LexedSource(SourceText text, ByteGrouping grouping, std::uint32_t headerLines) : text_(std::move(text)) {
    const std::size_t count = text_.LineCount();
    firstToken_.reserve(count + 1);
    kinds_.reserve(count);
    // More than most files need, and never shrunk to fit: the memory of tokens not there is never
    // touched, so it costs nothing, while a copy of the rest would cost a page fault every 4 KB.
    tokens_.reserve(text_.ByteCount() / 4);
    LexerState state;
    for (std::size_t n = 1; n <= count; ++n) {
        firstToken_.push_back(static_cast<std::uint32_t>(tokens_.size()));
        if (n == headerLines + 1) state = LexerState{};
        const LineKind kind = LexLine(text_.Line(n), grouping, state, tokens_);
        kinds_.push_back(n <= headerLines ? LineKind::Designer : kind);
    }
    firstToken_.push_back(static_cast<std::uint32_t>(tokens_.size()));
}

std::span<const Token> LexedSource::TokensOf(std::size_t line) const {
    return std::span<const Token>(tokens_).subspan(firstToken_[line - 1], firstToken_[line] - firstToken_[line - 1]);
}

}  // namespace pellorin::model
