/*
 * Splits one line of Visual Basic source into tokens, appends them to the caller's vector and
 * tells whether the line is blank, a comment or code. LexerState carries a continued statement or
 * comment to the next line, so lines must come in order with the same state. The first character
 * of each token picks the routine that reads it, and words are classified by looking back at
 * tokens already added for the same line. Token positions are byte offsets within the line.
 */
#include "model/Lexer.h"

#include <array>
#include <string>

#include "model/Keywords.h"
#include "model/Names.h"

namespace pellorin::model {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

bool OnlyBlanksFrom(std::string_view line, std::size_t at) {
    for (; at < line.size(); ++at) {
        if (!IsBlank(line[at])) return false;
    }
    return true;
}

// " _" at the end of the line, trailing blanks allowed.
bool EndsWithContinuation(std::string_view line) {
    std::size_t end = line.size();
    while (end > 0 && IsBlank(line[end - 1])) --end;
    // The blank before the underscore is required: "total_" merely ends a name, and a line holding
    // just "_" fails the length test.
    return end >= 2 && line[end - 1] == '_' && IsBlank(line[end - 2]);
}

bool IsMonthOrMeridiem(std::string_view lowerWord) {
    static constexpr std::array<std::string_view, 14> kWords{"january", "february", "march",    "april",   "may",
                                                             "june",    "july",     "august",   "september",
                                                             "october", "november", "december", "am",      "pm"};
    if (lowerWord == "a" || lowerWord == "p") return true;
    for (std::string_view word : kWords) {
        // A month may be cut to three letters or more, since the word need only be a prefix:
        // "sept" fits september, "ja" is too short. The two-letter entries must match whole.
        if (lowerWord.size() >= (word.size() == 2 ? 2 : 3) && word.substr(0, lowerWord.size()) == lowerWord) return true;
    }
    return false;
}

// The date literal's text between its two "#", as in #1/2/99#, #12:30 PM# or #Jan 5, 1999#:
// a digit, and a date or time separator or a month's name, and no word that is not a month or
// AM/PM. "Print #1, x#" holds none of the separators, so its "#" stays an operator.
bool IsDateText(std::string_view text) {
    bool digit = false;
    bool separator = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (IsLetter(c)) {
            std::size_t end = at;
            while (end < text.size() && IsLetter(text[end])) ++end;
            if (!IsMonthOrMeridiem(LowerAscii(text.substr(at, end - at)))) return false;
            // A month or AM/PM counts as a separator, so "Jan 5" and "12 PM" pass without any "/"
            // or ":".
            separator = true;
            at = end;
            continue;
        }
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '/' || c == '-' || c == ':') {
            separator = true;
        } else if (!IsBlank(c) && c != ',' && c != '.') {
            return false;
        }
        ++at;
    }
    return digit && separator;
}

bool IsDirectiveWord(std::string_view lowerWord) {
    return lowerWord == "if" || lowerWord == "elseif" || lowerWord == "else" || lowerWord == "end" ||
           lowerWord == "const";
}

// Statements whose "#" introduces a file number.
bool TakesFileNumber(std::string_view lowerWord) {
    static constexpr std::array<std::string_view, 13> kWords{"print", "input", "write", "get",    "put",
                                                             "close", "seek",  "lock",  "unlock", "width",
                                                             "as",    "line",  "eof"};
    for (std::string_view word : kWords) {
        if (word == lowerWord) return true;
    }
    return false;
}

// Lexes a single line and is then discarded; what must survive to the next line goes through
// state_.
class LineLexer {
public:
    LineLexer(std::string_view line, ByteGrouping grouping, LexerState& state, std::vector<Token>& tokens)
        : line_(line), grouping_(grouping), state_(state), tokens_(tokens), first_(tokens.size()),
          statementStart_(!state.continued), lineStart_(!state.continued) {}

    LineKind Run() {
        // A continued comment takes the whole line, so quotes and keywords in it must not reach
        // the loop below.
        if (state_.commentContinues) return ContinuedComment();
        // The constructor has already used the old value to set the start flags; from here the
        // flag describes the line that follows.
        state_.continued = false;
        SkipByteOrderMark();
        while (at_ < line_.size()) {
            const char c = line_[at_];
            if (IsBlank(c)) {
                ++at_;
            } else if (c == '\'') {
                Comment(at_);
            } else if (c == '"') {
                String();
            } else if (IsDigit(c) || (c == '.' && Next(1) && IsDigit(line_[at_ + 1]) && !AfterOperand())) {
                // A leading "." starts a number only before a digit and not after an operand, so
                // ".5" is one token.
                Decimal();
            } else if (c == '&' && IsRadixNumber()) {
                RadixNumber();
            } else if (c == '[') {
                Bracketed();
            } else if (IsNameStart(c)) {
                Word();
            } else if (c == '_' && (at_ == 0 || IsBlank(line_[at_ - 1])) && OnlyBlanksFrom(line_, at_ + 1)) {
                Add(at_, 1, TokenKind::Continuation);
                state_.continued = true;
                at_ = line_.size();
            } else if (c == '#') {
                Hash();
            } else {
                Operator();
            }
        }
        return Kind();
    }

private:
    bool Next(std::size_t n) const { return at_ + n < line_.size(); }
    // Gives a zero character past the end, which fails the digit and name tests, so callers can
    // look ahead without checking bounds.
    char At(std::size_t n) const { return at_ + n < line_.size() ? line_[at_ + n] : '\0'; }
    std::string_view Text(const Token& token) const { return line_.substr(token.begin, token.length); }
    // Null at the first token of this line, even though the vector may hold tokens of earlier
    // lines.
    const Token* Previous() const { return tokens_.size() > first_ ? &tokens_.back() : nullptr; }

    // Clears both start flags, so a routine that depends on them must read them before adding its
    // token.
    void Add(std::size_t begin, std::size_t length, TokenKind kind, WordNumber word = 0) {
        tokens_.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(length), kind, word});
        statementStart_ = false;
        lineStart_ = false;
    }

    // Whether the token before could end an operand, so that "." is a member access.
    bool AfterOperand() const {
        const Token* previous = Previous();
        if (previous == nullptr) return false;
        if (previous->kind == TokenKind::Identifier || previous->kind == TokenKind::Number) return true;
        return IsOperator(*previous, ')');
    }

    // Operators of one character, compared as one.
    bool IsOperator(const Token& token, char text) const {
        return token.kind == TokenKind::Operator && token.length == 1 && line_[token.begin] == text;
    }

    bool PreviousIsOperator(char text) const {
        const Token* previous = Previous();
        return previous != nullptr && IsOperator(*previous, text);
    }

    // The size check keeps the look back within this line. Identifiers carry word number 0, so a
    // member that is spelled like a keyword does not match.
    bool PreviousIsKeyword(Keyword word, std::size_t back = 1) const {
        return tokens_.size() >= first_ + back && tokens_[tokens_.size() - back].word == word.Number();
    }

    void SkipByteOrderMark() {
        if (line_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    }

    LineKind ContinuedComment() {
        state_.commentContinues = EndsWithContinuation(line_);
        state_.continued = state_.commentContinues;
        if (OnlyBlanksFrom(line_, 0)) return LineKind::Blank;
        // The loop needs no bounds check because the test above has shown that a character other
        // than a blank exists.
        std::size_t start = 0;
        while (IsBlank(line_[start])) ++start;
        Add(start, line_.size() - start, TokenKind::Comment);
        return LineKind::Comment;
    }

    // After Rem, at_ is already past the word, so the start is passed in to keep the word within
    // the comment.
    void Comment(std::size_t start) {
        Add(start, line_.size() - start, TokenKind::Comment);
        at_ = line_.size();
        state_.commentContinues = EndsWithContinuation(line_);
        state_.continued = state_.commentContinues;
    }

    // Steps over a whole character, because in a double-byte code page the second byte can have
    // the value of "]" and would end a bracketed name too early.
    void Skip(std::size_t& at) const {
        at += static_cast<unsigned char>(line_[at]) < 0x80 ? 1 : CharacterLength(grouping_, line_, at);
    }

    void String() {
        std::size_t end = at_ + 1;
        while (end < line_.size()) {
            if (line_[end] == '"') {
                // A doubled quote is part of the text: "a""b" with its outer quotes is one token
                // of 6 bytes. A string left open runs to the end of the line.
                if (end + 1 < line_.size() && line_[end + 1] == '"') {
                    end += 2;
                    continue;
                }
                ++end;
                break;
            }
            Skip(end);
        }
        Add(at_, end - at_, TokenKind::String);
        at_ = end;
    }

    void Decimal() {
        const std::size_t start = at_;
        // Saved now because Add clears the flag.
        const bool atLineStart = lineStart_;
        while (IsDigit(At(0))) ++at_;
        if (At(0) == '.' && IsDigit(At(1))) {
            ++at_;
            while (IsDigit(At(0))) ++at_;
        } else if (At(0) == '.' && !IsNameStart(At(1))) {
            ++at_;
        }
        const char e = At(0);
        if ((e == 'E' || e == 'e' || e == 'D' || e == 'd') &&
            (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
            // Passes the letter and the sign or first digit after it: in "2E+10" the loop then
            // reads "10". In "2E" no digit follows, so the E is left for the next token.
            at_ += 2;
            while (IsDigit(At(0))) ++at_;
        }
        const char suffix = At(0);
        if (suffix == '%' || suffix == '&' || suffix == '!' || suffix == '#' || suffix == '@' || suffix == '^') ++at_;
        // A number that begins a line is its line number.
        Add(start, at_ - start, atLineStart ? TokenKind::Label : TokenKind::Number);
    }

    bool IsRadixNumber() const {
        const char radix = At(1);
        if (radix == 'H' || radix == 'h') return IsHexDigit(At(2));
        if (radix == 'O' || radix == 'o') return IsOctalDigit(At(2));
        return false;
    }

    void RadixNumber() {
        const std::size_t start = at_;
        const bool hex = At(1) == 'H' || At(1) == 'h';
        at_ += 2;
        while (hex ? IsHexDigit(At(0)) : IsOctalDigit(At(0))) ++at_;
        // The closing type suffix belongs to the number, so "&HFF&" is one token of 5 bytes.
        if (At(0) == '&' || At(0) == '%' || At(0) == '^') ++at_;
        Add(start, at_ - start, TokenKind::Number);
    }

    void Bracketed() {
        std::size_t end = at_ + 1;
        while (end < line_.size() && line_[end] != ']') Skip(end);
        // The token includes both brackets; without a closing one it runs to the end of the line.
        // It is an Identifier even when the text inside spells a keyword.
        if (end < line_.size()) ++end;
        Add(at_, end - at_, TokenKind::Identifier);
        at_ = end;
    }

    // A type suffix belongs to the name unless it is an operator before a name: "frmA!txtB" is a
    // bang, "a&b" a concatenation.
    bool TakesSuffix() const {
        const char c = At(0);
        if (c == '$' || c == '%' || c == '@') return true;
        // Both "rs!Field" and "rs![Field]" keep the "!" as an operator of its own.
        if (c == '!') return !IsNameStart(At(1)) && At(1) != '[';
        if (c == '&' || c == '#') return !IsNameChar(At(1));
        return false;
    }

    void Word() {
        const std::size_t start = at_;
        const bool atStatementStart = statementStart_;
        const bool atLineStart = lineStart_;
        while (at_ < line_.size() && IsNameChar(line_[at_])) Skip(at_);
        // The number is looked up before the suffix is taken, so "String$" is still found as the
        // word string.
        const WordNumber word = NumberOfWord(line_.substr(start, at_ - start));
        const bool suffixed = TakesSuffix();
        if (suffixed) ++at_;

        if (word == Keyword("rem").Number() && !suffixed && atStatementStart) {
            Comment(start);
            return;
        }
        // "Close:" at the start of a line is a label, but "Else:" stays a keyword because it is
        // reserved. The colon is left for the next token, which then opens a new statement.
        if (atLineStart && !suffixed && At(0) == ':' && At(1) != '=' && !IsReservedWord(word)) {
            Add(start, at_ - start, TokenKind::Label);
            return;
        }
        if (word == Keyword("option").Number() && atStatementStart) optionStatement_ = true;
        const TokenKind kind = Classify(word, suffixed);
        // Words after Option, such as Explicit, can be Keyword tokens with number 0, as they are
        // in neither word list.
        Add(start, at_ - start, kind, kind == TokenKind::Keyword ? word : 0);
    }

    TokenKind Classify(WordNumber word, bool suffixed) const {
        // A member (x.Name, rs!Open) and the name a definition gives are names, whatever they spell.
        if (PreviousIsOperator('.') || PreviousIsOperator('!')) return TokenKind::Identifier;
        if (PreviousIsKeyword("sub") || PreviousIsKeyword("function") || PreviousIsKeyword("event")) {
            return TokenKind::Identifier;
        }
        // In "Property Let Width" the word before is let and the one before that property, so
        // Width is a name. Without the second test, a word after any plain Let or Set would become
        // one too.
        if ((PreviousIsKeyword("get") || PreviousIsKeyword("let") || PreviousIsKeyword("set")) &&
            PreviousIsKeyword("property", 2)) {
            return TokenKind::Identifier;
        }
        if (optionStatement_) return TokenKind::Keyword;  // Option Explicit, Option Compare Text
        if (IsReservedWord(word)) return TokenKind::Keyword;
        // The suffix matters for statement words alone: "Input$" becomes an identifier, while
        // "String$" stays a keyword.
        if (!suffixed && IsStatementWord(word)) return TokenKind::Keyword;
        return TokenKind::Identifier;
    }

    void Hash() {
        if (statementStart_) {
            std::size_t end = at_ + 1;
            while (end < line_.size() && IsLetter(line_[end])) ++end;
            if (IsDirectiveWord(LowerAscii(line_.substr(at_ + 1, end - at_ - 1)))) {
                // The token covers the "#" and its word: "#End If" gives the directive "#End" and
                // then the keyword If.
                Add(at_, end - at_, TokenKind::Directive);
                at_ = end;
                return;
            }
        }
        const Token* previous = Previous();
        const bool fileNumber = previous != nullptr && previous->kind == TokenKind::Keyword &&
                                TakesFileNumber(LowerAscii(Text(*previous)));
        const std::size_t close = line_.find('#', at_ + 1);
        // The file number test comes first because "Print #1, 2/3#" holds "1, 2/3" between its
        // signs, which would pass as a date.
        if (!fileNumber && close != std::string_view::npos && IsDateText(line_.substr(at_ + 1, close - at_ - 1))) {
            Add(at_, close + 1 - at_, TokenKind::Date);
            at_ = close + 1;
            return;
        }
        Operator();
    }

    // "<>", "<=", ">=" and ":=" are one operator each.
    bool AtPair() const {
        const char first = line_[at_];
        const char second = At(1);
        return ((first == '<' || first == '>' || first == ':') && second == '=') || (first == '<' && second == '>');
    }

    void Operator() {
        if (AtPair()) {
            Add(at_, 2, TokenKind::Operator);
            at_ += 2;
            return;
        }
        // A character of several bytes that starts no other token becomes one operator rather than
        // being split.
        const std::size_t length = CharacterLength(grouping_, line_, at_);
        const bool separator = line_[at_] == ':';
        Add(at_, length, TokenKind::Operator);
        at_ += length;
        // This must follow Add, which clears statementStart_. A ":=" has returned above, so a
        // named argument does not begin a statement. lineStart_ stays false, so no label is
        // recognised after a colon.
        if (separator) {
            statementStart_ = true;
            optionStatement_ = false;
        }
    }

    LineKind Kind() const {
        if (tokens_.size() == first_) return LineKind::Blank;
        for (std::size_t n = first_; n < tokens_.size(); ++n) {
            // One token that is not a comment makes the line code, so a statement with a trailing
            // comment counts as code, as does a lone continuation mark.
            if (tokens_[n].kind != TokenKind::Comment) return LineKind::Code;
        }
        return LineKind::Comment;
    }

    std::string_view line_;
    ByteGrouping grouping_;
    LexerState& state_;
    std::vector<Token>& tokens_;
    // Size of the shared vector when this line began; tokens before it belong to earlier lines.
    std::size_t first_;
    std::size_t at_ = 0;
    // True before the first token of a line that continues no other, and again after each ":"
    // separator.
    bool statementStart_;
    bool lineStart_;
    // Set by Option at the start of a statement and kept until a ":" or the end of the line.
    bool optionStatement_ = false;
};

}  // namespace

LineKind LexLine(std::string_view line, ByteGrouping grouping, LexerState& state, std::vector<Token>& tokens) {
    return LineLexer(line, grouping, state, tokens).Run();
}

}  // namespace pellorin::model
