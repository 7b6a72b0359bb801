#include "platform/PathText.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/Utf8Text.h"

namespace pellorin {

std::string ForwardSlashes(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

std::string ShortenedName(std::string_view name, std::size_t most) {
    if (name.size() <= most) return std::string(name);
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same on every machine, so pages keep their names
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    constexpr std::size_t kMark = 9;  // "~" and 8 digits
    std::size_t kept = most > kMark ? most - kMark : 0;
    while (kept > 0 && IsContinuationByte(name[kept])) --kept;
    char mark[kMark + 1];
    std::snprintf(mark, sizeof mark, "~%08x", hash);
    return std::string(name.substr(0, kept)) + mark;
}

void AppendPercentByte(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

void AppendPercentEncoded(std::string& out, std::string_view text, bool (*kept)(unsigned char)) {
    for (const char c : text) {
        if (kept(static_cast<unsigned char>(c))) {
            out += c;
        } else {
            AppendPercentByte(out, static_cast<unsigned char>(c));
        }
    }
}

std::vector<std::string_view> ConfinedParts(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t separator = path.find_first_of("\\/");
        const std::string_view part = path.substr(0, separator);
        if (!part.empty() && part != "." && part != ".." && part.back() != ':') parts.push_back(part);
        if (separator == std::string_view::npos) return parts;
        path.remove_prefix(separator + 1);
    }
}

std::string HiddenNameBeside(std::string_view leaf, std::string_view suffix) {
    constexpr std::size_t kMostNameBytes = 255;
    return "." + ShortenedName(leaf, kMostNameBytes - 1 - suffix.size()) + std::string(suffix);
}

std::string_view ParentOf(std::string_view path) {
    const size_t last = path.find_last_of("\\/");
    return last == std::string_view::npos ? std::string_view{} : path.substr(0, last);
}

std::string AbsolutePath(std::string_view path, std::string_view currentDirectory) {
    std::string joined = ForwardSlashes(path);
    if (joined.empty() || joined[0] != '/') joined = ForwardSlashes(currentDirectory) + "/" + joined;

    std::vector<std::string_view> parts;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    if (parts.empty()) return "/";
    std::string out;
    for (std::string_view part : parts) {
        out += '/';
        out += part;
    }
    return out;
}

}  // namespace pellorin
