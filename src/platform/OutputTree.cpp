#include "platform/OutputTree.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/RunTimeError.h"

namespace pellorin {

namespace {

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Why a component below the root could not be opened as a directory without following it.
[[noreturn]] void FailBelow(int dirfd, const std::string& component, int error, const std::string& shown) {
    struct stat info {};
    if (fstatat(dirfd, component.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
        throw RunTimeError(ErrorCode::LinkBelowOutput, shown);
    }
    if (error == ENOENT) throw RunTimeError(ErrorCode::PathNotFound, shown);
    FailWithErrno(error, shown);
}

}  // namespace

OutputTree::OutputTree(std::string root) : root_(std::move(root)), fd_(open(root_.c_str(), kDirectoryFlags)) {
    // Where the file system cannot lock at all, the run goes on unlocked but still confined.
    if (fd_.Valid() && flock(fd_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw RunTimeError(ErrorCode::DirectoryBusy, root_);
    }
}

bool OutputTree::Contains(const std::string& absolute) const {
    const std::string prefix = root_ == "/" ? root_ : root_ + "/";
    return absolute.size() > prefix.size() && absolute.compare(0, prefix.size(), prefix) == 0;
}

OutputTree::Place OutputTree::ParentOf(const std::string& absolute) const {
    if (!Contains(absolute)) throw RunTimeError(ErrorCode::OutsideOutput, absolute);
    if (!fd_.Valid()) throw RunTimeError(ErrorCode::PathNotFound, absolute);
    size_t start = root_ == "/" ? 1 : root_.size() + 1;
    FileDescriptor directory(fcntl(fd_.Get(), F_DUPFD_CLOEXEC, 0));
    if (!directory.Valid()) FailWithErrno(errno, root_);
    for (size_t slash = absolute.find('/', start); slash != std::string::npos; slash = absolute.find('/', start)) {
        const std::string component = absolute.substr(start, slash - start);
        FileDescriptor next(openat(directory.Get(), component.c_str(), kDirectoryFlags | O_NOFOLLOW));
        if (!next.Valid()) FailBelow(directory.Get(), component, errno, absolute.substr(0, slash));
        directory = std::move(next);
        start = slash + 1;
    }
    return {std::move(directory), absolute.substr(start)};
}

}  // namespace pellorin
