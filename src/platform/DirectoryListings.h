#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace pellorin {

// Finds files whatever the letter case their project names them in. Each directory is listed
// once and its entries kept, so that opening many files costs one listing per directory, not
// one per file. Directories beneath `uncached` (the output directory, whose contents change
// while a run writes) are listed anew each time. Safe to use from several threads.
class DirectoryListings {
public:
    using Entries = std::unordered_map<std::string, std::string>;  // lower-cased name: entry

    // `absolute` as given when it exists; otherwise each missing component replaced by the
    // entry of its directory that matches it without regard to ASCII case, the first in byte
    // order when several do.
    std::string Resolve(const std::string& absolute);
    void Forget();
    void SetUncached(std::string directory);

private:
    std::string Search(const std::string& absolute);
    std::optional<std::string> EntryIgnoringCase(const std::string& directory, const std::string& name);
    bool Cacheable(const std::string& directory) const;

    std::mutex mutex_;
    std::unordered_map<std::string, Entries> listings_;
    std::unordered_map<std::string, std::string> resolved_;  // a path asked for: the one found
    std::string uncached_;
};

}  // namespace pellorin
