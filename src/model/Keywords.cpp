#include "model/Keywords.h"

#include <string>
#include <unordered_set>

namespace pellorin::model {

namespace {

const std::unordered_set<std::string_view>& ReservedWords() {
    static const std::unordered_set<std::string_view> words{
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
    return words;
}

const std::unordered_set<std::string_view>& StatementWords() {
    static const std::unordered_set<std::string_view> words{
        "close", "error", "input", "kill", "line",  "load",  "lock",  "name",
        "open",  "print", "put",   "seek", "unload", "unlock", "width", "write",
    };
    return words;
}

}  // namespace

bool IsReservedWord(std::string_view lowerWord) { return ReservedWords().count(lowerWord) > 0; }

bool IsStatementWord(std::string_view lowerWord) { return StatementWords().count(lowerWord) > 0; }

}  // namespace pellorin::model
