#include "support/SmallDisk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace pellorin::testing {

SmallDisk::SmallDisk(long bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pellorin-disk-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        why_ = "no temporary directory";
        return;
    }
    path_ = pattern;
    if (geteuid() != 0) {
        why_ = "mounting a small tmpfs needs root";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace pellorin::testing
