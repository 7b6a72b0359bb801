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
    while (!entryPath.empty()) {
        const std::size_t separator = entryPath.find_first_of("\\/");
        const std::string_view part = entryPath.substr(0, separator);
        if (!part.empty() && part != "." && part != ".." && part.back() != ':') {
            if (!path.empty()) path += '/';
            path += PlainPart(part);
        }
        if (separator == std::string_view::npos) break;
        entryPath.remove_prefix(separator + 1);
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

bool PageNamer::Taken(std::string_view path) const { return taken_.count(model::LowerAscii(path)) > 0; }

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
