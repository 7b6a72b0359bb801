#include "platform/StagingFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/PathText.h"
#include "platform/RunTimeError.h"
#include "platform/TreeRemoval.h"

namespace pellorin {

namespace {

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Locked, or DirectoryBusy while another run holds it.
FileDescriptor LockedDirectory(int parent, const std::string& leaf, const std::string& shown) {
    FileDescriptor directory(openat(parent, leaf.c_str(), kDirectoryFlags | O_NOFOLLOW));
    LockOrBusy(directory, shown);
    return directory;
}

// Listed whole before any is moved: a directory read while it changes may skip an entry.
std::vector<std::string> Names(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        names.push_back(entry.path().filename().string());
    }
    if (error) FailWithErrno(error.value(), directory);
    return names;
}

}  // namespace

std::string StagingName(const std::string& leaf) { return HiddenNameBeside(leaf, ".pellorin-new"); }

StagingFolder::StagingFolder(const std::string& target, std::function<void()> done)
    : target_(target), leaf_(target.substr(target.rfind('/') + 1)), done_(std::move(done)) {
    const std::string parent(ParentOf(target_));
    parent_ = FileDescriptor(open(parent.empty() ? "/" : parent.c_str(), kDirectoryFlags));
    if (!parent_.Valid()) FailWithErrno(errno, target_);
    targetLock_ = LockedDirectory(parent_.Get(), leaf_, target_);
    struct stat parentInfo {};
    struct stat targetInfo {};
    inside_ = targetLock_.Valid() && fstat(parent_.Get(), &parentInfo) == 0 &&
              fstat(targetLock_.Get(), &targetInfo) == 0 && parentInfo.st_dev != targetInfo.st_dev;
    // A directory the user may write in while its parent is not (a web server's root) is
    // staged inside, as a mount point is.
    bool made = MakeStaging();
    if (!made && !inside_ && targetLock_.Valid() && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        inside_ = true;
        made = MakeStaging();
    }
    if (!made) FailWithErrno(errno, staging_);
}

bool StagingFolder::MakeStaging() {
    holder_ = FileDescriptor(fcntl(inside_ ? targetLock_.Get() : parent_.Get(), F_DUPFD_CLOEXEC, 0));
    stagingLeaf_ = inside_ ? std::string(".pellorin-new") : StagingName(leaf_);
    staging_ = (inside_ ? target_ : std::string(ParentOf(target_))) + "/" + stagingLeaf_;
    // What a killed run left, unless a live one is writing it.
    if (LockedDirectory(holder_.Get(), stagingLeaf_, target_).Valid()) RemoveTree(staging_, 1);
    return mkdirat(holder_.Get(), stagingLeaf_.c_str(), 0755) == 0;
}

StagingFolder::~StagingFolder() {
    done_();
    if (!committed_) RemoveTree(staging_, 1);
}

void StagingFolder::Commit(int workers) {
    if (inside_) {
        MoveInside(workers);
    } else {
        ExchangeBeside();
    }
    committed_ = true;
    // The staging name now holds the previous contents, or nothing.
    RemoveTree(staging_, workers);
}

void StagingFolder::ExchangeBeside() {
    const bool exists = targetLock_.Valid();
    int moved = exists ? renameat2(parent_.Get(), stagingLeaf_.c_str(), parent_.Get(), leaf_.c_str(), RENAME_EXCHANGE)
                       : renameat(parent_.Get(), stagingLeaf_.c_str(), parent_.Get(), leaf_.c_str());
    if (moved != 0 && exists && (errno == EINVAL || errno == ENOSYS)) {
        // A file system that cannot exchange two names: the old one steps aside for a moment.
        const std::string aside = HiddenNameBeside(leaf_, ".pellorin-old");
        RemoveTree(std::string(ParentOf(target_)) + "/" + aside, 1);
        moved = renameat(parent_.Get(), leaf_.c_str(), parent_.Get(), aside.c_str());
        if (moved == 0) {
            moved = renameat(parent_.Get(), stagingLeaf_.c_str(), parent_.Get(), leaf_.c_str());
            if (moved != 0) renameat(parent_.Get(), aside.c_str(), parent_.Get(), leaf_.c_str());
        }
        if (moved == 0) RemoveTree(std::string(ParentOf(target_)) + "/" + aside, 1);
    }
    if (moved != 0) FailWithErrno(errno, target_);
}

void StagingFolder::MoveInside(int workers) {
    // The previous entries go into a folder of their own first, so that none is in the way.
    const std::string asideLeaf = ".pellorin-old";
    RemoveTree(target_ + "/" + asideLeaf, 1);
    if (mkdirat(targetLock_.Get(), asideLeaf.c_str(), 0755) != 0) FailWithErrno(errno, target_);
    for (const std::string& name : Names(target_)) {
        if (name == stagingLeaf_ || name == asideLeaf) continue;
        if (renameat(targetLock_.Get(), name.c_str(), targetLock_.Get(), (asideLeaf + "/" + name).c_str()) != 0) {
            FailWithErrno(errno, target_ + "/" + name);
        }
    }
    for (const std::string& name : Names(staging_)) {
        if (renameat(targetLock_.Get(), (stagingLeaf_ + "/" + name).c_str(), targetLock_.Get(), name.c_str()) != 0) {
            FailWithErrno(errno, target_ + "/" + name);
        }
    }
    RemoveTree(target_ + "/" + asideLeaf, workers);
}

}  // namespace pellorin
