#include "site/skeleton/PageNames.h"

#include "model/Names.h"

namespace pellorin::site {

std::string ConfinedPath(std::string_view entryPath) {
    std::string path;
    while (!entryPath.empty()) {
        const std::size_t separator = entryPath.find_first_of("\\/");
        const std::string_view part = entryPath.substr(0, separator);
        if (!part.empty() && part != "." && part != ".." && part.back() != ':') {
            if (!path.empty()) path += '/';
            path += part;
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
        const auto found = directories_.emplace(model::LowerAscii(directory), directory).first;
        spelled = found->second + '/';
        start = slash + 1;
    }
    return spelled + std::string(path.substr(start));
}

bool PageNamer::Taken(std::string_view path) const { return taken_.count(model::LowerAscii(path)) > 0; }

std::string PageNamer::Claim(std::string_view stem, std::string_view suffix) {
    const std::string base = SpelledDirectories(stem);
    std::string name = base + std::string(suffix);
    for (int n = 2; Taken(name); ++n) name = base + "-" + std::to_string(n) + std::string(suffix);
    taken_.insert(model::LowerAscii(name));
    return name;
}

}  // namespace pellorin::site
