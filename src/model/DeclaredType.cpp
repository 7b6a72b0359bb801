#include "model/DeclaredType.h"

#include "model/Names.h"

namespace pellorin::model {

namespace {

struct LetterKeyword {
    Keyword word;
    std::string_view type;
};

constexpr LetterKeyword kLetterKeywords[] = {
    {"defbool", "Boolean"}, {"defbyte", "Byte"},   {"defcur", "Currency"}, {"defdate", "Date"},
    {"defdbl", "Double"},   {"defdec", "Decimal"}, {"defint", "Integer"},  {"deflng", "Long"},
    {"defobj", "Object"},   {"defsng", "Single"},  {"defstr", "String"},   {"defvar", "Variant"},
};

std::string_view SuffixType(char suffix) {
    switch (suffix) {
    case '%': return "Integer";
    case '&': return "Long";
    case '!': return "Single";
    case '#': return "Double";
    case '@': return "Currency";
    case '$': return "String";
    default: return {};
    }
}

int LetterIndex(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -1;
}

// The type a name without As has: its type character's, else its first letter's.
std::string ImpliedType(std::string_view name, const LetterTypes& letters) {
    if (!name.empty() && !name.ends_with(']')) {
        const std::string_view suffix = SuffixType(name.back());
        if (!suffix.empty()) return std::string(suffix);
    }
    const std::string_view spelled = SpelledName(name);
    const int letter = spelled.empty() ? -1 : LetterIndex(spelled.front());
    return letter < 0 ? std::string() : std::string(letters[static_cast<std::size_t>(letter)]);
}

// "As [New] T" at `n`, T up to an "=" or `end`.
void ReadAs(const Statement& s, std::size_t n, std::size_t end, DeclaredType& type) {
    if (!s.IsKeyword(n, "as")) return;
    ++n;
    if (s.IsKeyword(n, "new")) ++n;
    std::size_t stop = n;
    while (stop < end && !s.IsOperator(stop, "=") && !s.IsOperator(stop, "(") && !s.IsOperator(stop, ")")) ++stop;
    if (stop == n) return;
    type.typeToken = n;
    type.text = JoinedTokens(s, n, stop);
}

}  // namespace

std::size_t AfterParentheses(const Statement& s, std::size_t open) {
    int depth = 0;
    for (std::size_t n = open; n < s.size(); ++n) {
        if (s.IsOperator(n, "(")) ++depth;
        if (s.IsOperator(n, ")") && --depth == 0) return n + 1;
    }
    return s.size();
}

std::size_t DeclaratorEnd(const Statement& s, std::size_t from) {
    int depth = 0;
    for (std::size_t n = from; n < s.size(); ++n) {
        if (s.IsOperator(n, "(")) ++depth;
        if (s.IsOperator(n, ")") && --depth < 0) return n;
        if (depth == 0 && s.IsOperator(n, ",")) return n;
    }
    return s.size();
}

std::size_t NextComma(const Statement& s, std::size_t from, std::size_t end) {
    int depth = 0;
    for (std::size_t n = from; n < end; ++n) {
        if (s.IsOperator(n, "(")) ++depth;
        if (s.IsOperator(n, ")")) --depth;
        if (depth == 0 && s.IsOperator(n, ",")) return n;
    }
    return end;
}

std::string JoinedTokens(const Statement& s, std::size_t from, std::size_t end) {
    std::string text;
    for (std::size_t n = from; n < end;) {
        // The tokens of one line as they are written between them.
        std::size_t last = n;
        while (last + 1 < end && s.LineAt(last + 1) == s.LineAt(n)) ++last;
        if (!text.empty()) text += ' ';
        const std::string_view first = s.TextAt(n);
        const std::string_view final = s.TextAt(last);
        text.append(first.data(), static_cast<std::size_t>(final.data() + final.size() - first.data()));
        n = last + 1;
    }
    return text;
}

bool ReadLetterTypes(const Statement& s, LetterTypes& letters) {
    std::string_view type;
    for (const LetterKeyword& entry : kLetterKeywords) {
        if (s.IsKeyword(0, entry.word)) type = entry.type;
    }
    if (type.empty()) return false;
    for (std::size_t n = 1; n < s.size(); n = NextComma(s, n, s.size()) + 1) {
        const std::string_view from = s.TextAt(n);
        const bool range = s.IsOperator(n + 1, "-") && n + 2 < s.size();
        const std::string_view to = range ? s.TextAt(n + 2) : from;
        const int first = from.size() == 1 ? LetterIndex(from.front()) : -1;
        const int last = to.size() == 1 ? LetterIndex(to.front()) : -1;
        for (int letter = first; first >= 0 && letter <= last; ++letter) letters[static_cast<std::size_t>(letter)] = type;
    }
    return true;
}

DeclaredType ReadDeclaredType(const Statement& s, std::size_t name, std::size_t end, const LetterTypes& letters) {
    DeclaredType type;
    std::size_t n = name + 1;
    if (s.IsOperator(n, "(")) {
        type.array = true;
        n = AfterParentheses(s, n);
    }
    ReadAs(s, n, end, type);
    if (type.text.empty()) type.text = ImpliedType(s.TextAt(name), letters);
    if (type.array && !type.text.empty()) type.text += "()";
    return type;
}

DeclaredType ReadResultType(const Statement& s, std::size_t name, std::size_t open, const LetterTypes& letters) {
    DeclaredType type;
    const std::size_t n = s.IsOperator(open, "(") ? AfterParentheses(s, open) : name + 1;
    ReadAs(s, n, s.size(), type);
    if (type.typeToken != 0) {
        std::size_t after = type.typeToken;
        while (after < s.size() && !s.IsOperator(after, "(")) ++after;
        type.array = s.IsOperator(after, "(");
    }
    if (type.text.empty()) type.text = ImpliedType(s.TextAt(name), letters);
    if (type.array) type.text += "()";
    return type;
}

}  // namespace pellorin::model
