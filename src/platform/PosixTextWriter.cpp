#include "platform/PosixTextWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PathText.h"
#include "platform/RunTimeError.h"

namespace pellorin {

namespace {

// Hidden beside the page, and within the system's 255 bytes a name however long the page's is.
std::string TemporaryName(const std::string& leaf) { return HiddenNameBeside(leaf, ".part"); }

}  // namespace

PosixTextWriter::PosixTextWriter(FileDescriptor directory, std::string leaf, std::string shown)
    : directory_(std::move(directory)), leaf_(std::move(leaf)), temporary_(TemporaryName(leaf_)),
      shown_(std::move(shown)) {
    // A page replaces a file or a link of its name, never a directory, a device or a FIFO.
    struct stat info {};
    if (fstatat(directory_.Get(), leaf_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(info.st_mode)) throw RunTimeError(ErrorCode::PathFileAccessError, shown_);
        if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) throw RunTimeError(ErrorCode::NotRegularFile, shown_);
    }
    // Created exclusively, so that nothing planted under the temporary name is written through;
    // a temporary file left by a run that was killed, or anything else there, goes first.
    const auto create = [&] {
        return FileDescriptor(openat(directory_.Get(), temporary_.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    };
    file_ = create();
    if (!file_.Valid() && errno == EEXIST && unlinkat(directory_.Get(), temporary_.c_str(), 0) == 0) file_ = create();
    if (!file_.Valid()) FailWithErrno(errno, shown_);
    buffer_.reserve(kFlushAt);
}

PosixTextWriter::~PosixTextWriter() {
    if (!closed_) Abandon();
}

void PosixTextWriter::Abandon() {
    file_.Release();
    unlinkat(directory_.Get(), temporary_.c_str(), 0);
}

void PosixTextWriter::Write(std::string_view piece) {
    if (buffer_.size() + piece.size() > kFlushAt) Flush();
    // A piece as large as the buffer goes out as it is, so a huge line is never copied.
    if (piece.size() >= kFlushAt) {
        WriteAll(piece);
    } else {
        buffer_.append(piece);
    }
}

void PosixTextWriter::EndLine() { Write("\r\n"); }

void PosixTextWriter::Flush() {
    WriteAll(buffer_);
    buffer_.clear();
}

void PosixTextWriter::WriteAll(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(file_.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            FailWithErrno(errno, shown_);
        }
        done += static_cast<std::size_t>(put);
    }
}

void PosixTextWriter::Close() {
    Flush();
    if (file_.Release() != 0) FailWithErrno(errno, shown_);
    // Renamed over the old page, never after removing it: whatever stops the run, the name holds
    // one whole page, the old or the new.
    if (renameat(directory_.Get(), temporary_.c_str(), directory_.Get(), leaf_.c_str()) != 0) {
        FailWithErrno(errno, shown_);
    }
    closed_ = true;
}

}  // namespace pellorin
