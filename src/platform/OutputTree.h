#pragma once

#include <string>

#include "platform/PosixFile.h"

namespace pellorin {

// The directory a run writes into, opened once (following links, as the user named it) and
// locked against other runs. Everything beneath it is reached one component at a time
// without following symbolic links, so a link planted below it can never lead a write outside.
class OutputTree {
public:
    // Throws DirectoryBusy when another run holds the lock, and nothing else. A missing
    // directory gives a tree in which every path fails as not found.
    explicit OutputTree(std::string root);

    const std::string& Root() const { return root_; }
    bool Contains(const std::string& absolute) const;

    struct Place {
        FileDescriptor directory;
        std::string leaf;
    };
    // The directory holding `absolute` and its last component, which must lie beneath the root.
    Place ParentOf(const std::string& absolute) const;

private:
    std::string root_;
    FileDescriptor fd_;
};

}  // namespace pellorin
