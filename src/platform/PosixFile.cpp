#include "platform/PosixFile.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PathText.h"
#include "platform/RunTimeError.h"

namespace pellorin {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

int FileDescriptor::Release() {
    const int result = fd_ >= 0 ? close(fd_) : 0;
    fd_ = -1;
    return result;
}

bool IsDirectoryPath(const std::string& path) {
    struct stat info {};
    return stat(path.empty() ? "/" : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void FailWithErrno(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
        throw RunTimeError(IsDirectoryPath(std::string(ParentOf(path))) ? ErrorCode::FileNotFound
                                                                        : ErrorCode::PathNotFound,
                           path);
    case ENOTDIR: throw RunTimeError(ErrorCode::PathNotFound, path);
    case EACCES:
    case EPERM:
    case EROFS: throw RunTimeError(ErrorCode::PermissionDenied, path);
    case EISDIR:
    case EEXIST: throw RunTimeError(ErrorCode::PathFileAccessError, path);
    case ENOSPC:
    case EDQUOT: throw RunTimeError(ErrorCode::DiskFull, path);
    default: throw RunTimeError(ErrorCode::DeviceIoError, path);
    }
}

void LockOrBusy(const FileDescriptor& directory, const std::string& shown) {
    if (directory.Valid() && flock(directory.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw RunTimeError(ErrorCode::DirectoryBusy, shown);
    }
}

}  // namespace pellorin
