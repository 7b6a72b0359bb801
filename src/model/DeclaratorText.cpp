#include "model/DeclaratorText.h"

#include "model/Keywords.h"
#include "model/Names.h"

namespace pellorin::model {

namespace {

bool IsOperator(const LexedSource& source, std::uint32_t line, const Token& token, std::string_view text) {
    return token.kind == TokenKind::Operator && source.TextOf(line, token) == text;
}

// The token of the line the name at `column` begins.
std::size_t NameToken(std::span<const Token> tokens, std::uint32_t column) {
    for (std::size_t n = 0; n < tokens.size(); ++n) {
        if (tokens[n].begin < column && column <= tokens[n].begin + tokens[n].length) return n;
    }
    return tokens.size();
}

}  // namespace

std::string DeclaratorText(const SourceFile& file, const Symbol& symbol) {
    const LexedSource& source = file.source;
    const std::uint32_t line = symbol.line;
    const std::string_view text = source.Line(line);
    const std::span<const Token> tokens = source.TokensOf(line);
    const std::size_t name = NameToken(tokens, symbol.column);
    if (name == tokens.size()) return symbol.name;
    if (symbol.kind == SymbolKind::Label) return std::string(source.TextOf(line, tokens[name])) + ":";
    // Back to the "(" or "," before it, forward to the "," or ")" that ends it.
    std::size_t first = name;
    while (first > 0 && !IsOperator(source, line, tokens[first - 1], "(") &&
           !IsOperator(source, line, tokens[first - 1], ",") && !IsOperator(source, line, tokens[first - 1], ":")) {
        --first;
    }
    if (symbol.kind == SymbolKind::Local) first = name;
    std::size_t end = name;
    for (int depth = 0; end < tokens.size(); ++end) {
        const Token& token = tokens[end];
        if (token.kind == TokenKind::Comment || token.kind == TokenKind::Continuation) break;
        if (IsOperator(source, line, token, "(")) ++depth;
        if (IsOperator(source, line, token, ")") && --depth < 0) break;
        if (depth == 0 && (IsOperator(source, line, token, ",") || IsOperator(source, line, token, ":"))) break;
    }
    const Token& last = tokens[end - 1];
    std::string declarator(text.substr(tokens[first].begin, last.begin + last.length - tokens[first].begin));
    if (symbol.kind != SymbolKind::Local) return declarator;
    // The statement's keyword, where it stands on the same line.
    std::size_t start = name;
    while (start > 0 && !IsOperator(source, line, tokens[start - 1], ":")) --start;
    const Token& keyword = tokens[start];
    const bool declares = keyword.word == Keyword("dim").Number() || keyword.word == Keyword("static").Number() ||
                          keyword.word == Keyword("const").Number();
    return (declares ? std::string(source.TextOf(line, keyword)) : std::string("Dim")) + " " + declarator;
}

}  // namespace pellorin::model
