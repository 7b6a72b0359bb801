#include "support/PageLinks.h"

#include <algorithm>
#include <cctype>

namespace pellorin::testing {

std::vector<Href> HrefsOf(const std::string& page) {
    std::vector<Href> links;
    for (size_t at = page.find("<A HREF=\""); at != std::string::npos; at = page.find("<A HREF=\"", at + 1)) {
        const size_t start = at + 9;
        const size_t end = page.find("\">", start);
        const size_t close = page.find("</A>", end);
        links.push_back({page.substr(start, end - start), page.substr(end + 2, close - end - 2)});
    }
    return links;
}

std::set<std::string> AnchorsOf(const std::string& page) {
    std::set<std::string> anchors;
    for (size_t at = page.find("<A NAME=\""); at != std::string::npos; at = page.find("<A NAME=\"", at + 1)) {
        anchors.insert(page.substr(at + 9, page.find('"', at + 9) - at - 9));
    }
    return anchors;
}

bool LeftWithoutTargetByTheCode(const std::string& name, const std::string& text, const std::set<std::string>& targets) {
    const auto sameButCase = [&](const std::string& anchor) {
        return anchor.size() == name.size() && std::equal(anchor.begin(), anchor.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return name == text + "_Click" || std::any_of(targets.begin(), targets.end(), sameButCase);
}

}  // namespace pellorin::testing
