#include "site/SiteFiles.h"

#include <deque>
#include <filesystem>
#include <set>

#include "site/HtmlScan.h"
#include "support/TempDirectory.h"

namespace pellorin::site::testing {

namespace fs = std::filesystem;

std::map<std::string, std::string> FilesBelow(const std::string& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (!entry.is_regular_file()) continue;
        files[fs::relative(entry.path(), directory).generic_string()] = pellorin::testing::ReadBytes(entry.path().string());
    }
    return files;
}

namespace {

bool IsPage(const std::string& path) { return path.ends_with(".html"); }

}  // namespace

std::string BrokenLinks(const std::map<std::string, std::string>& files) {
    std::map<std::string, ScannedPage> pages;
    for (const auto& [path, bytes] : files) {
        if (IsPage(path)) pages.emplace(path, ScanPage(bytes));
    }
    std::string broken;
    for (const auto& [path, page] : pages) {
        std::vector<std::string> references;
        for (const ScannedLink& link : page.links) references.push_back(link.href);
        references.insert(references.end(), page.sources.begin(), page.sources.end());
        for (const std::string& reference : references) {
            const Target target = Resolve(path, reference);
            std::string problem;
            if (target.outside) {
                problem = "outside";
            } else if (files.count(target.path) == 0) {
                problem = "missing";
            } else if (!target.fragment.empty() &&
                       (pages.count(target.path) == 0 || pages.at(target.path).ids.count(target.fragment) == 0)) {
                problem = "fragment";
            }
            if (!problem.empty()) broken += path + ": " + reference + " (" + problem + ")\n";
        }
    }
    return broken;
}

std::string UnreachablePages(const std::map<std::string, std::string>& files) {
    std::set<std::string> reached{"index.html"};
    std::deque<std::string> waiting{"index.html"};
    while (!waiting.empty()) {
        const std::string path = waiting.front();
        waiting.pop_front();
        const auto found = files.find(path);
        if (found == files.end()) continue;
        for (const ScannedLink& link : ScanPage(found->second).links) {
            const Target target = Resolve(path, link.href);
            if (!target.outside && IsPage(target.path) && reached.insert(target.path).second) waiting.push_back(target.path);
        }
    }
    std::string unreachable;
    for (const auto& [path, bytes] : files) {
        if (IsPage(path) && reached.count(path) == 0) unreachable += path + "\n";
    }
    return unreachable;
}

}  // namespace pellorin::site::testing
