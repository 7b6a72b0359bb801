#include "platform/DirectoryListings.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "platform/PathText.h"
#include "platform/VbString.h"

namespace pellorin {

namespace {

std::vector<std::string> Components(const std::string& absolute) {
    std::vector<std::string> parts;
    size_t start = 1;
    while (start <= absolute.size()) {
        const size_t slash = absolute.find('/', start);
        const size_t end = slash == std::string::npos ? absolute.size() : slash;
        if (end > start) parts.push_back(absolute.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

DirectoryListings::Entries List(const std::string& directory) {
    DirectoryListings::Entries entries;
    DIR* dir = opendir(directory.empty() ? "/" : directory.c_str());
    if (dir == nullptr) return entries;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        auto [at, added] = entries.try_emplace(vb::LCase(name), name);
        if (!added && name < at->second) at->second = std::move(name);
    }
    closedir(dir);
    return entries;
}

bool Within(const std::string& path, const std::string& directory) {
    return path.size() >= directory.size() && path.compare(0, directory.size(), directory) == 0 &&
           (path.size() == directory.size() || path[directory.size()] == '/');
}

}  // namespace

void DirectoryListings::Forget() {
    std::lock_guard lock(mutex_);
    listings_.clear();
    resolved_.clear();
}

void DirectoryListings::SetUncached(std::string directory) {
    std::lock_guard lock(mutex_);
    uncached_ = std::move(directory);
}

bool DirectoryListings::Cacheable(const std::string& directory) const {
    return uncached_.empty() || !Within(directory, uncached_);
}

std::optional<std::string> DirectoryListings::EntryIgnoringCase(const std::string& directory,
                                                                const std::string& name) {
    const std::string key = vb::LCase(name);
    std::unique_lock lock(mutex_);
    if (!Cacheable(directory)) {
        lock.unlock();
        const Entries entries = List(directory);
        const auto found = entries.find(key);
        return found == entries.end() ? std::nullopt : std::optional(found->second);
    }
    auto listing = listings_.find(directory);
    if (listing == listings_.end()) listing = listings_.emplace(directory, List(directory)).first;
    const auto found = listing->second.find(key);
    return found == listing->second.end() ? std::nullopt : std::optional(found->second);
}

std::string DirectoryListings::Resolve(const std::string& absolute) {
    {
        std::lock_guard lock(mutex_);
        if (const auto found = resolved_.find(absolute); found != resolved_.end()) return found->second;
    }
    std::string resolved = Search(absolute);
    std::lock_guard lock(mutex_);
    if (Cacheable(std::string(ParentOf(absolute)))) resolved_.emplace(absolute, resolved);
    return resolved;
}

std::string DirectoryListings::Search(const std::string& absolute) {
    struct stat info {};
    if (lstat(absolute.c_str(), &info) == 0) return absolute;
    std::string resolved;
    bool matching = true;
    for (const std::string& part : Components(absolute)) {
        std::string next = resolved + "/" + part;
        if (matching && lstat(next.c_str(), &info) != 0) {
            if (auto entry = EntryIgnoringCase(resolved, part)) {
                next = resolved + "/" + *entry;
            } else {
                matching = false;
            }
        }
        resolved = std::move(next);
    }
    return resolved.empty() ? "/" : resolved;
}

}  // namespace pellorin
