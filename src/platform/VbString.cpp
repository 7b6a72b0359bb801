#include "platform/VbString.h"

#include <cstring>

#include "platform/RunTimeError.h"

namespace pellorin::vb {

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

[[noreturn]] void InvalidCall(const char* function) {
    throw RunTimeError(ErrorCode::InvalidProcedureCall, function);
}
}  // namespace

int InStr(std::string_view text, std::string_view find, int start) {
    if (start < 1) InvalidCall("InStr");
    if (static_cast<size_t>(start) > text.size() + 1) return 0;
    const size_t at = text.find(find, static_cast<size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string_view Mid(std::string_view text, int start, int length) {
    if (start < 1) InvalidCall("Mid");
    if (length < 0) InvalidCall("Mid");
    if (static_cast<size_t>(start) > text.size()) return {};
    return text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length));
}

std::string_view Mid(std::string_view text, int start) {
    if (start < 1) InvalidCall("Mid");
    if (static_cast<size_t>(start) > text.size()) return {};
    return text.substr(static_cast<size_t>(start - 1));
}

std::string_view Left(std::string_view text, int length) {
    if (length < 0) InvalidCall("Left");
    return text.substr(0, static_cast<size_t>(length));
}

std::string_view LTrim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view RTrim(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text) { return RTrim(LTrim(text)); }

void LCaseInPlace(std::string& text) {
    for (char& c : text) c = Lower(c);
}

std::string LCase(std::string_view text) {
    std::string out(text);
    LCaseInPlace(out);
    return out;
}

std::string UCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view lowerFind) {
    if (lowerFind.empty()) return true;
    // The first character in either case is found with memchr, and only there is the rest compared.
    for (const char first : {lowerFind[0], Upper(lowerFind[0])}) {
        std::size_t at = 0;
        while (at + lowerFind.size() <= text.size()) {
            const void* found = std::memchr(text.data() + at, first, text.size() - lowerFind.size() + 1 - at);
            if (found == nullptr) break;
            at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
            std::size_t k = 1;
            while (k < lowerFind.size() && Lower(text[at + k]) == lowerFind[k]) ++k;
            if (k == lowerFind.size()) return true;
            ++at;
        }
        if (Upper(lowerFind[0]) == lowerFind[0]) break;
    }
    return false;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string Str(long number) { return number < 0 ? std::to_string(number) : " " + std::to_string(number); }

std::string Digits(long number) { return std::to_string(number); }

long Val(std::string_view text) {
    text = LTrim(text);
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace pellorin::vb
