#include "platform/OutputTree.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>
#include <vector>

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

// The kernel resolves the whole path at once and refuses any step up or through a link; -1 with
// errno when it cannot (ENOSYS on kernels before 5.6).
int OpenBeneathAtOnce(int root, const std::string& relative) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(kDirectoryFlags);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    return static_cast<int>(syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how));
}

// The directory of plain `components` below `root`, opened one at a time without following a link.
FileDescriptor WalkBeneath(int root, std::span<const std::string> components, const std::string& shownRoot) {
    FileDescriptor directory(fcntl(root, F_DUPFD_CLOEXEC, 0));
    if (!directory.Valid()) FailWithErrno(errno, shownRoot);
    std::string shown = shownRoot;
    for (const std::string& component : components) {
        shown += "/" + component;
        FileDescriptor next(openat(directory.Get(), component.c_str(), kDirectoryFlags | O_NOFOLLOW));
        if (!next.Valid()) FailBelow(directory.Get(), component, errno, shown);
        directory = std::move(next);
    }
    return directory;
}

}  // namespace

bool IsPlainComponent(std::string_view component) {
    return !component.empty() && component != "." && component != ".." &&
           component.find('\0') == std::string_view::npos && component.find('/') == std::string_view::npos;
}

std::vector<std::string> PlainComponents(const std::string& relative, const std::string& shown) {
    std::vector<std::string> components;
    if (relative.empty()) return components;
    for (std::size_t start = 0;;) {
        const std::size_t slash = relative.find('/', start);
        components.push_back(relative.substr(start, slash - start));
        if (!IsPlainComponent(components.back())) throw RunTimeError(ErrorCode::OutsideOutput, shown);
        if (slash == std::string::npos) return components;
        start = slash + 1;
    }
}

FileDescriptor OpenDirectoryBeneathByWalk(int root, const std::string& relative, const std::string& shownRoot) {
    return WalkBeneath(root, PlainComponents(relative, shownRoot + "/" + relative), shownRoot);
}

OutputTree::OutputTree(std::string root) : root_(std::move(root)), fd_(open(root_.c_str(), kDirectoryFlags)) {
    LockOrBusy(fd_, root_);
}

bool OutputTree::Contains(const std::string& absolute) const {
    const std::string prefix = root_ == "/" ? root_ : root_ + "/";
    return absolute.size() > prefix.size() && absolute.compare(0, prefix.size(), prefix) == 0;
}

OutputTree::Place OutputTree::ParentOf(const std::string& absolute) const {
    if (!Contains(absolute)) throw RunTimeError(ErrorCode::OutsideOutput, absolute);
    const std::string relative = absolute.substr(root_ == "/" ? 1 : root_.size() + 1);
    // Every component is checked before any is opened: a NUL would cut the path short, so that
    // "a\0/..\0" would reach the system as "a/..".
    std::vector<std::string> components = PlainComponents(relative, absolute);
    if (!fd_.Valid()) throw RunTimeError(ErrorCode::PathNotFound, absolute);
    std::string leaf = std::move(components.back());
    const std::string between = relative.substr(0, relative.size() - leaf.size() - (components.size() > 1 ? 1 : 0));
    if (!between.empty()) {
        FileDescriptor directory(OpenBeneathAtOnce(fd_.Get(), between));
        if (directory.Valid()) return {std::move(directory), std::move(leaf)};
    }
    // One step at a time, where the kernel cannot do it at once or to say which step failed.
    components.pop_back();
    return {WalkBeneath(fd_.Get(), components, root_), std::move(leaf)};
}

}  // namespace pellorin
