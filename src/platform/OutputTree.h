#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/PosixFile.h"

namespace pellorin {

// A name that stays in its directory: not empty, ".", "..", and without a NUL or a "/".
bool IsPlainComponent(std::string_view component);

// The components of `relative` ("a/b/c"), each plain; else OutsideOutput naming `shown`.
std::vector<std::string> PlainComponents(const std::string& relative, const std::string& shown);

// The directory `relative` ("a/b", "" for the root itself) below the directory `root`, opened one
// component at a time without following a symbolic link; a component that is not plain is
// refused as outside. `shownRoot` names the root in the errors.
FileDescriptor OpenDirectoryBeneathByWalk(int root, const std::string& relative, const std::string& shownRoot);

// The directory a run writes into, opened once (following links, as the user named it) and
// locked against other runs. Everything beneath it is reached without stepping up and without
// following symbolic links, so neither a crafted name nor a link planted below it can lead a
// write outside.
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
