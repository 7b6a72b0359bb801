#include "site/skeleton/PageNames.h"

#include <algorithm>

#include "model/Names.h"
#include "platform/PathText.h"

namespace pellorin::site {

namespace {

// The room a name's last component keeps for "-N" when another page has its name.
constexpr std::size_t kNumberRoom = 12;

std::string PlainPart(std::string_view part) {
    std::string plain = ShortenedName(part, kMostComponentBytes - kNumberRoom);
    for (char& c : plain) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    }
    return plain;
}

}  // namespace

std::string ConfinedPath(std::string_view entryPath) {
    std::string path;
    for (const std::string_view part : ConfinedParts(entryPath)) {
        if (!path.empty()) path += '/';
        path += PlainPart(part);
    }
    return path.empty() ? "file" : path;
}

std::string_view LastPathPart(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        parts.emplace_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return parts;
}

std::string PageNamer::SpelledDirectories(std::string_view path) {
    std::string spelled;  // the directories so far, as first spelled, each with its "/"
    std::size_t start = 0;
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', start)) {
        const std::string directory = spelled + std::string(path.substr(start, slash - start));
        auto found = directories_.find(model::LowerAscii(directory));
        if (found == directories_.end()) {
            // Claimed as a name, so that no page takes it and it takes no page's.
            found = directories_.emplace(model::LowerAscii(directory), FirstFree(directory, "")).first;
        }
        spelled = found->second + '/';
        start = slash + 1;
    }
    return spelled + std::string(path.substr(start));
}

bool PageNamer::Taken(std::string_view path) const {
    const std::string lower = model::LowerAscii(path);
    if (taken_.count(lower) > 0) return true;
    // Among the numbered names: "stem-N" + suffix, N from 2 to the last, without a leading zero.
    for (std::size_t dash = lower.find('-'); dash != std::string::npos; dash = lower.find('-', dash + 1)) {
        const auto found = numbered_.find(lower.substr(0, dash + 1));
        if (found == numbered_.end()) continue;
        for (const Numbered& family : found->second) {
            if (!lower.ends_with(family.suffix) || lower.size() <= dash + 1 + family.suffix.size()) continue;
            const std::string_view digits = std::string_view(lower).substr(dash + 1, lower.size() - dash - 1 - family.suffix.size());
            if (digits.front() == '0' || digits.size() > 19) continue;
            std::size_t number = 0;
            bool allDigits = true;
            for (const char c : digits) {
                allDigits = allDigits && c >= '0' && c <= '9';
                number = number * 10 + static_cast<std::size_t>(c - '0');
            }
            if (allDigits && number >= 2 && number <= family.last) return true;
        }
    }
    return false;
}

void PageNamer::ClaimNumbered(std::string_view stem, std::string_view suffix, std::size_t last) {
    if (last < 2) return;
    numbered_[model::LowerAscii(SpelledDirectories(stem)) + "-"].push_back({model::LowerAscii(suffix), last});
}

std::string PageNamer::FirstFree(const std::string& base, std::string_view suffix) {
    std::string name = base + std::string(suffix);
    if (Taken(name)) {
        int& next = nextNumber_.try_emplace(model::LowerAscii(name), 2).first->second;
        do {
            name = base + "-" + std::to_string(next++) + std::string(suffix);
        } while (Taken(name));
    }
    taken_.insert(model::LowerAscii(name));
    return name;
}

std::string PageNamer::Claim(std::string_view stem, std::string_view suffix) {
    const std::string spelled = SpelledDirectories(stem);
    const std::size_t leafStart = spelled.rfind('/') + 1;  // 0 without a directory
    const std::size_t room = kMostComponentBytes - std::min(suffix.size() + kNumberRoom, kMostComponentBytes);
    const std::string base = spelled.substr(0, leafStart) + ShortenedName(std::string_view(spelled).substr(leafStart), room);
    return FirstFree(base, suffix);
}

std::string PageNamer::ClaimDirectory(std::string_view name) {
    const std::string directory = FirstFree(PlainPart(name.empty() ? "project" : name), "");
    directories_.emplace(model::LowerAscii(directory), directory);
    return directory + "/";
}

}  // namespace pellorin::site
