#include "site/skeleton/Href.h"

#include <cstdint>

#include "platform/PathText.h"

namespace pellorin::site {

namespace {

bool KeptInPath(unsigned char c) {
    if (c >= 0x80) return true;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case '!':
    case '$':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case '@': return true;
    default: return false;
    }
}

void AppendEncoded(std::string& out, std::string_view part) { AppendPercentEncoded(out, part, KeptInPath); }

// The directory part of a page path, with its last "/"; empty at the top.
std::string_view DirectoryOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

}  // namespace

std::string RelativeHref(std::string_view from, std::string_view to, std::string_view fragment) {
    std::string href;
    if (from != to || fragment.empty()) {
        const std::string_view fromDirectory = DirectoryOf(from);
        std::size_t common = 0;  // bytes of the directories both pages are in
        for (std::size_t at = 0; at < fromDirectory.size() && at < to.size() && fromDirectory[at] == to[at]; ++at) {
            if (fromDirectory[at] == '/') common = at + 1;
        }
        for (std::size_t at = common; at < fromDirectory.size(); ++at) {
            if (fromDirectory[at] == '/') href += "../";
        }
        std::string_view rest = to.substr(common);
        for (std::size_t slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
            AppendEncoded(href, rest.substr(0, slash));
            href += '/';
            rest.remove_prefix(slash + 1);
        }
        AppendEncoded(href, rest);
    }
    if (!fragment.empty()) {
        href += '#';
        AppendEncoded(href, fragment);
    }
    return href;
}

std::string AnchorName(std::string_view prefix, std::string_view name) {
    std::string anchor(prefix);
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = byte >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        anchor += kept ? c : '_';
    }
    return anchor;
}

}  // namespace pellorin::site
