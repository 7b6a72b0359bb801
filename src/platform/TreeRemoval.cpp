#include "platform/TreeRemoval.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/WorkerPool.h"

namespace pellorin {

void RemoveTree(const std::string& path, int workers) {
    std::vector<std::string> files;
    std::vector<std::string> directories;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(path, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        std::vector<std::string>& list = entry->is_directory(error) && !entry->is_symlink(error) ? directories : files;
        list.push_back(entry->path().string());
    }
    RunInOrder(workers, files.size(), [&](std::size_t n, int) { unlink(files[n].c_str()); }, [](std::size_t) {});
    // Listed parents first.
    for (auto directory = directories.rbegin(); directory != directories.rend(); ++directory) rmdir(directory->c_str());
    std::error_code ignored;  // what is left, as far as it can be; the next run removes the rest
    std::filesystem::remove_all(path, ignored);
}

}  // namespace pellorin
