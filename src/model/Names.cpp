#include "model/Names.h"

namespace pellorin::model {

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

void AssignLowerAscii(std::string& out, std::string_view text) {
    out.assign(text);
    for (char& c : out) c = Lower(c);
}

std::string LowerAscii(std::string_view text) {
    std::string out;
    AssignLowerAscii(out, text);
    return out;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t n = 0; n < a.size(); ++n) {
        if (Lower(a[n]) != Lower(b[n])) return false;
    }
    return true;
}

std::string_view SpelledName(std::string_view identifier) {
    if (!identifier.empty() && identifier.front() == '[') {
        identifier.remove_prefix(1);
        if (!identifier.empty() && identifier.back() == ']') identifier.remove_suffix(1);
        return identifier;
    }
    if (!identifier.empty() && IsTypeSuffix(identifier.back())) identifier.remove_suffix(1);
    return identifier;
}

void AssignNameKey(std::string& out, std::string_view identifier) { AssignLowerAscii(out, SpelledName(identifier)); }

std::string NameKey(std::string_view identifier) {
    std::string out;
    AssignNameKey(out, identifier);
    return out;
}

}  // namespace pellorin::model
