#pragma once

#include <string>

namespace pellorin {

// A file descriptor that closes itself.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Release(); }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes it now; the result of close(2).
    int Release();

private:
    int fd_;
};

// The run-time error for a failed system call on `path`.
[[noreturn]] void FailWithErrno(int error, const std::string& path);

// Takes the run's lock on an open directory (none when `directory` is not valid); DirectoryBusy,
// naming `shown`, while another run holds it. Where the file system cannot lock at all, the run
// goes on unlocked but still confined.
void LockOrBusy(const FileDescriptor& directory, const std::string& shown);

bool IsDirectoryPath(const std::string& path);

}  // namespace pellorin
