#include "model/Statement.h"

namespace pellorin::model {

void ForEachStatement(const LexedSource& source, std::uint32_t headerLines,
                      const std::function<void(const Statement&)>& visit) {
    Statement statement(source);
    const auto flush = [&] {
        if (!statement.empty()) visit(statement);
        statement.Clear();
    };
    const std::vector<Token>& tokens = source.AllTokens();
    for (std::size_t line = headerLines + 1; line <= source.LineCount(); ++line) {
        bool continues = false;
        const std::uint32_t end = source.FirstTokenOf(line + 1);
        for (std::uint32_t n = source.FirstTokenOf(line); n < end; ++n) {
            const Token& token = tokens[n];
            switch (token.kind) {
            case TokenKind::Comment:
            case TokenKind::Label: break;
            case TokenKind::Continuation: continues = true; break;
            case TokenKind::Operator:
                if (source.TextOf(line, token) == ":") {
                    flush();
                    break;
                }
                [[fallthrough]];
            default: statement.Add(static_cast<std::uint32_t>(line), n);
            }
        }
        if (!continues) flush();
    }
    flush();
}

}  // namespace pellorin::model
