#include "platform/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/BufferedTextReader.h"
#include "platform/PathText.h"
#include "platform/PosixTextWriter.h"
#include "platform/RunTimeError.h"
#include "platform/ScopedOutputGuard.h"
#include "platform/StagingFolder.h"

namespace pellorin {

namespace {

class PosixByteSource : public ByteSource {
public:
    // Takes the descriptor over; only a regular file is read as a text file.
    PosixByteSource(FileDescriptor fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {
        struct stat info {};
        if (fstat(fd_.Get(), &info) != 0) FailWithErrno(errno, path_);
        if (S_ISDIR(info.st_mode)) throw RunTimeError(ErrorCode::PathFileAccessError, path_);
        if (!S_ISREG(info.st_mode)) throw RunTimeError(ErrorCode::NotRegularFile, path_);
        length_ = info.st_size;
    }
    std::size_t Read(char* buffer, std::size_t capacity) override {
        for (;;) {
            const ssize_t got = read(fd_.Get(), buffer, capacity);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) FailWithErrno(errno, path_);
        }
    }
    std::int64_t Length() const override { return length_; }

private:
    FileDescriptor fd_;
    std::string path_;
    std::int64_t length_ = 0;
};

}  // namespace

PosixFileSystem::PosixFileSystem() {
    char buffer[PATH_MAX];
    current_ = getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/";
}

namespace {

// The system reads a path only up to a NUL, and would so name another file than the one meant.
bool HoldsNul(const std::string& path) { return path.find('\0') != std::string::npos; }

}  // namespace

std::string PosixFileSystem::Native(const std::string& path) const {
    if (HoldsNul(path)) throw RunTimeError(ErrorCode::BadFileName, path);
    return AbsolutePath(path, current_);
}

OutputTree::Place PosixFileSystem::PlaceOf(const std::string& native) const {
    if (output_) return output_->ParentOf(native);
    const std::string parent(ParentOf(native));
    FileDescriptor directory(open(parent.empty() ? "/" : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.Valid()) FailWithErrno(errno == ENOENT ? ENOTDIR : errno, native);
    return {std::move(directory), native.substr(parent.size() + 1)};
}

std::unique_ptr<ByteSource> PosixFileSystem::OpenBytes(const std::string& path, std::string& native) {
    native = listings_.Resolve(Native(path));
    // Without blocking, so that opening a FIFO returns at once and is then refused.
    FileDescriptor fd(open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) FailWithErrno(errno, native);
    return std::make_unique<PosixByteSource>(std::move(fd), native);
}

std::unique_ptr<TextReader> PosixFileSystem::OpenRead(const std::string& path) {
    std::string native;
    auto source = OpenBytes(path, native);
    return std::make_unique<BufferedTextReader>(std::move(source), native);
}

std::string PosixFileSystem::ReadBytes(const std::string& path, std::int64_t mostBytes) {
    std::string native;
    const auto source = OpenBytes(path, native);
    if (source->Length() > mostBytes) throw RunTimeError(ErrorCode::FileTooLarge, path);
    std::string bytes(static_cast<std::size_t>(source->Length()), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t got = source->Read(bytes.data() + filled, bytes.size() - filled);
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    // A file that grew since it was measured is read to its end all the same.
    char more[65536];
    for (std::size_t got; (got = source->Read(more, sizeof more)) > 0;) {
        if (static_cast<std::int64_t>(bytes.size() + got) > mostBytes) throw RunTimeError(ErrorCode::FileTooLarge, path);
        bytes.append(more, got);
    }
    return bytes;
}

std::unique_ptr<TextWriter> PosixFileSystem::OpenWrite(const std::string& path) {
    const std::string native = Native(path);
    OutputTree::Place place = PlaceOf(native);
    return std::make_unique<PosixTextWriter>(std::move(place.directory), std::move(place.leaf), native);
}

std::string PosixFileSystem::RealPath(const std::string& path) {
    const std::string native = listings_.Resolve(Native(path));
    char real[PATH_MAX];
    return realpath(native.c_str(), real) != nullptr ? std::string(real) : native;
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return !HoldsNul(path) && stat(Native(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFileSystem::IsDirectory(const std::string& path) { return !HoldsNul(path) && IsDirectoryPath(Native(path)); }

void PosixFileSystem::Delete(const std::string& path) {
    const std::string native = Native(path);
    const OutputTree::Place place = PlaceOf(native);
    if (unlinkat(place.directory.Get(), place.leaf.c_str(), 0) != 0) FailWithErrno(errno, native);
}

void PosixFileSystem::MakeDirectory(const std::string& path) {
    const std::string native = Native(path);
    const OutputTree::Place place = PlaceOf(native);
    if (mkdirat(place.directory.Get(), place.leaf.c_str(), 0755) != 0) FailWithErrno(errno, native);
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

std::unique_ptr<StagedOutput> PosixFileSystem::StageOutput(const std::string& directory) {
    const std::string asked = Native(directory);
    // Beside the directory a link leads to: the link itself is the user's, and stays.
    const std::string target = IsDirectoryPath(asked) ? RealPath(asked) : asked;
    auto staged = std::make_unique<StagingFolder>(target, [this] {
        output_.reset();
        listings_.SetUncached("");
    });
    output_ = std::make_unique<OutputTree>(staged->Directory());
    listings_.Forget();
    listings_.SetUncached(target);
    return staged;
}

bool PosixFileSystem::IsEmptyDirectory(const std::string& path) {
    if (HoldsNul(path)) return false;
    std::error_code error;
    return std::filesystem::is_empty(Native(path), error) && !error && IsDirectoryPath(Native(path));
}

bool PosixFileSystem::CanWriteInto(const std::string& directory) {
    const std::string native = Native(directory);
    return IsDirectoryPath(native) && access(native.c_str(), W_OK | X_OK) == 0;
}

std::unique_ptr<OutputGuard> PosixFileSystem::GuardOutput(const std::string& directory) {
    const std::string native = Native(directory);
    output_ = std::make_unique<OutputTree>(native);
    // A new run sees the disk as it is now, and never a remembered listing of what it writes.
    listings_.Forget();
    listings_.SetUncached(native);
    return std::make_unique<ScopedOutputGuard>([this] {
        output_.reset();
        listings_.SetUncached("");
    });
}

}  // namespace pellorin
