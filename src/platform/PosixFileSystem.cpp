#include "platform/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <vector>

#include "platform/BufferedTextReader.h"
#include "platform/PathText.h"
#include "platform/RunTimeError.h"
#include "platform/VbString.h"

namespace pellorin {

namespace {

bool IsDirectoryPath(const std::string& path) {
    struct stat info {};
    return stat(path.empty() ? "/" : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

[[noreturn]] void Fail(int error, const std::string& path) {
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

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Release(); }
    int Get() const { return fd_; }
    int Release() {
        const int result = fd_ >= 0 ? close(fd_) : 0;
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

class PosixByteSource : public ByteSource {
public:
    // Takes the descriptor over; a directory cannot be read as a text file.
    PosixByteSource(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
        struct stat info {};
        if (fstat(fd, &info) != 0) Fail(errno, path_);
        if (S_ISDIR(info.st_mode)) throw RunTimeError(ErrorCode::PathFileAccessError, path_);
        length_ = info.st_size;
    }
    std::size_t Read(char* buffer, std::size_t capacity) override {
        for (;;) {
            const ssize_t got = read(fd_.Get(), buffer, capacity);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) Fail(errno, path_);
        }
    }
    std::int64_t Length() const override { return length_; }

private:
    FileDescriptor fd_;
    std::string path_;
    std::int64_t length_ = 0;
};

class PosixTextWriter : public TextWriter {
public:
    PosixTextWriter(int fd, std::string path) : fd_(fd), path_(std::move(path)) { buffer_.reserve(kFlushAt); }
    ~PosixTextWriter() override {
        try {
            Flush();
        } catch (const RunTimeError&) {
            // An abandoned writer keeps what could be written; the failure was reported already.
        }
    }
    void WriteLine(std::string_view line) override {
        buffer_.append(line);
        buffer_.append("\r\n");
        if (buffer_.size() >= kFlushAt) Flush();
    }
    void Close() override {
        Flush();
        if (fd_.Release() != 0) Fail(errno, path_);
    }

private:
    static constexpr std::size_t kFlushAt = 64 * 1024;

    void Flush() {
        std::size_t done = 0;
        while (done < buffer_.size()) {
            const ssize_t put = write(fd_.Get(), buffer_.data() + done, buffer_.size() - done);
            if (put < 0) {
                if (errno == EINTR) continue;
                buffer_.clear();
                Fail(errno, path_);
            }
            done += static_cast<std::size_t>(put);
        }
        buffer_.clear();
    }

    FileDescriptor fd_;
    std::string path_;
    std::string buffer_;
};

std::vector<std::string> Components(const std::string& absolute) {
    std::vector<std::string> parts;
    size_t start = 1;
    while (start <= absolute.size()) {
        const size_t slash = absolute.find('/', start);
        const size_t end = slash == std::string::npos ? absolute.size() : slash;
        if (end > start) parts.push_back(absolute.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<std::string> EntryIgnoringCase(const std::string& directory, const std::string& name) {
    DIR* dir = opendir(directory.empty() ? "/" : directory.c_str());
    if (dir == nullptr) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (vb::EqualsIgnoringCase(candidate, name) && (!best || candidate < *best)) best = candidate;
    }
    closedir(dir);
    return best;
}

// The path as given when it exists; otherwise each missing component replaced by the entry
// of its directory that matches it without regard to case.
std::string ResolveIgnoringCase(const std::string& absolute) {
    struct stat info {};
    if (lstat(absolute.c_str(), &info) == 0) return absolute;
    std::string resolved;
    bool matching = true;
    for (const std::string& part : Components(absolute)) {
        std::string next = resolved + "/" + part;
        if (matching && lstat(next.c_str(), &info) != 0) {
            if (auto entry = EntryIgnoringCase(resolved, part)) {
                next = resolved + "/" + *entry;
            } else {
                matching = false;
            }
        }
        resolved = std::move(next);
    }
    return resolved.empty() ? "/" : resolved;
}

}  // namespace

PosixFileSystem::PosixFileSystem() {
    char buffer[PATH_MAX];
    current_ = getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/";
}

std::string PosixFileSystem::Native(const std::string& path) const { return AbsolutePath(path, current_); }

std::unique_ptr<TextReader> PosixFileSystem::OpenRead(const std::string& path) {
    const std::string native = ResolveIgnoringCase(Native(path));
    const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(errno, native);
    auto source = std::make_unique<PosixByteSource>(fd, native);
    return std::make_unique<BufferedTextReader>(std::move(source), native);
}

std::unique_ptr<TextWriter> PosixFileSystem::OpenWrite(const std::string& path) {
    const std::string native = Native(path);
    const int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(errno, native);
    return std::make_unique<PosixTextWriter>(fd, native);
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return stat(Native(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFileSystem::IsDirectory(const std::string& path) { return IsDirectoryPath(Native(path)); }

void PosixFileSystem::Delete(const std::string& path) {
    const std::string native = Native(path);
    if (unlink(native.c_str()) != 0) Fail(errno, native);
}

void PosixFileSystem::MakeDirectory(const std::string& path) {
    const std::string native = Native(path);
    if (mkdir(native.c_str(), 0755) != 0) Fail(errno, native);
}

void PosixFileSystem::ChangeDirectory(const std::string& path) {
    const std::string native = Native(path);
    if (!IsDirectoryPath(native)) throw RunTimeError(ErrorCode::PathNotFound, native);
    current_ = native;
}

std::string PosixFileSystem::ProgramDirectory() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return current_;
    return std::string(ParentOf(std::string_view(buffer, static_cast<size_t>(length))));
}

}  // namespace pellorin
