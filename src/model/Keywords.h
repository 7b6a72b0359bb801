#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pellorin::model {

// Words Visual Basic reserves, in lower case.
inline constexpr std::array<std::string_view, 105> kReservedWords{
    "addressof", "alias",      "and",        "any",       "as",       "attribute", "boolean",  "byref",
    "byte",      "byval",      "call",       "case",      "const",    "currency",  "date",     "decimal",
    "declare",   "defbool",    "defbyte",    "defcur",    "defdate",  "defdbl",    "defdec",   "defint",
    "deflng",    "defobj",     "defsng",     "defstr",    "defvar",   "dim",       "do",       "double",
    "each",      "else",       "elseif",     "empty",     "end",      "enum",      "eqv",      "erase",
    "event",     "exit",       "false",      "for",       "friend",   "function",  "get",      "global",
    "gosub",     "goto",       "if",         "imp",       "implements", "in",      "integer",  "is",
    "let",       "lib",        "like",       "long",      "loop",     "lset",      "me",       "mod",
    "new",       "next",       "not",        "nothing",   "null",     "object",    "on",       "option",
    "optional",  "or",         "paramarray", "preserve",  "private",  "property",  "public",   "raiseevent",
    "redim",     "rem",        "resume",     "return",    "rset",     "select",    "set",      "single",
    "static",    "step",       "stop",       "string",    "sub",      "then",      "to",       "true",
    "type",      "typeof",     "until",      "variant",   "wend",     "while",     "with",     "withevents",
    "xor",
};

// Words that begin statements (Print, Open, Load ...) and are coloured as keywords, but that a
// project may also use as names of its own: they are still looked up as names.
inline constexpr std::array<std::string_view, 16> kStatementWords{
    "close", "error", "input", "kill", "line",  "load",  "lock",  "name",
    "open",  "print", "put",   "seek", "unload", "unlock", "width", "write",
};

// A word of either list by number, the reserved words from 1 and the statement words after them;
// 0 is any other word. The lexer numbers every keyword it finds, so that code asking whether a
// token is a given keyword compares two bytes instead of two texts.
using WordNumber = std::uint8_t;

inline constexpr std::size_t kLongestWord = [] {
    std::size_t longest = 0;
    for (std::string_view word : kReservedWords) longest = word.size() > longest ? word.size() : longest;
    for (std::string_view word : kStatementWords) longest = word.size() > longest ? word.size() : longest;
    return longest;
}();

namespace keyword_table {

inline constexpr std::size_t kSlots = 256;
static_assert(kReservedWords.size() + kStatementWords.size() < kSlots / 2,
              "a word table half empty finds words at once");

constexpr std::size_t HashStep(std::size_t hash, char c) { return hash * 31 + static_cast<unsigned char>(c); }

constexpr std::size_t Hash(std::string_view lower) {
    std::size_t hash = lower.size();
    for (char c : lower) hash = HashStep(hash, c);
    return hash % kSlots;
}

constexpr std::string_view WordOf(WordNumber number) {
    return number <= kReservedWords.size() ? kReservedWords[number - 1]
                                           : kStatementWords[number - 1 - kReservedWords.size()];
}

// Open addressing over the words' hashes, filled as the program is compiled.
constexpr std::array<WordNumber, kSlots> Build() {
    std::array<WordNumber, kSlots> slots{};
    for (std::size_t number = 1; number <= kReservedWords.size() + kStatementWords.size(); ++number) {
        std::size_t slot = Hash(WordOf(static_cast<WordNumber>(number)));
        while (slots[slot] != 0) slot = (slot + 1) % kSlots;
        slots[slot] = static_cast<WordNumber>(number);
    }
    return slots;
}

inline constexpr std::array<WordNumber, kSlots> kSlotsOfWords = Build();

// Each word in 16 bytes, zeros after it, compared as two words of the machine.
using PaddedWord = std::array<char, 16>;
static_assert(kLongestWord < sizeof(PaddedWord));

constexpr std::array<PaddedWord, kReservedWords.size() + kStatementWords.size() + 1> PadWords() {
    std::array<PaddedWord, kReservedWords.size() + kStatementWords.size() + 1> padded{};
    for (std::size_t number = 1; number < padded.size(); ++number) {
        const std::string_view word = WordOf(static_cast<WordNumber>(number));
        for (std::size_t n = 0; n < word.size(); ++n) padded[number][n] = word[n];
    }
    return padded;
}

inline constexpr auto kPaddedWords = PadWords();

}  // namespace keyword_table

// The number of a word given in lower case.
constexpr WordNumber NumberOfLowerWord(std::string_view lower) {
    for (std::size_t slot = keyword_table::Hash(lower);; slot = (slot + 1) % keyword_table::kSlots) {
        const WordNumber number = keyword_table::kSlotsOfWords[slot];
        if (number == 0 || keyword_table::WordOf(number) == lower) return number;
    }
}

// The number of a word in any letter case.
WordNumber NumberOfWord(std::string_view word);

constexpr bool IsReservedWord(WordNumber number) { return number != 0 && number <= kReservedWords.size(); }
constexpr bool IsStatementWord(WordNumber number) { return number > kReservedWords.size(); }

// A keyword as code names it, "dim", numbered as the program is compiled: a word of neither list
// does not compile.
class Keyword {
public:
    consteval Keyword(const char* lower) : number_(NumberOfLowerWord(lower)) {  // NOLINT: implicit on purpose
        if (number_ == 0) throw "not a keyword";
    }
    constexpr WordNumber Number() const { return number_; }

private:
    WordNumber number_;
};

}  // namespace pellorin::model
