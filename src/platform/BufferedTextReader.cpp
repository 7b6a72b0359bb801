#include "platform/BufferedTextReader.h"

#include <cstring>

#include "platform/RunTimeError.h"

namespace pellorin {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// The first CR or LF in the bytes, or their end.
std::size_t LineLength(const char* start, std::size_t available) {
    const void* lf = std::memchr(start, '\n', available);
    const std::size_t limit = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : available;
    const void* cr = std::memchr(start, '\r', limit);
    return cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - start) : limit;
}

}  // namespace

BufferedTextReader::BufferedTextReader(std::unique_ptr<ByteSource> source, std::string path)
    : source_(std::move(source)), path_(std::move(path)) {
    const std::string_view whole = source_->Whole();
    if (!whole.empty()) {
        buffer_ = whole.data();
        end_ = whole.size();
    } else {
        own_.reset(new char[kBufferSize]);
        buffer_ = own_.get();
    }
}

bool BufferedTextReader::Fill() {
    if (next_ < end_) return true;
    if (!own_) return false;
    next_ = 0;
    end_ = source_->Read(own_.get(), kBufferSize);
    return end_ > 0;
}

bool BufferedTextReader::AtEnd() { return !Fill(); }

std::string_view BufferedTextReader::NextLine() {
    if (!Fill()) throw RunTimeError(ErrorCode::InputPastEndOfFile, path_);
    std::string_view line;
    bool gathering = false;
    while (Fill()) {
        const char* start = buffer_ + next_;
        const std::size_t available = end_ - next_;
        const std::size_t length = LineLength(start, available);
        if (!gathering && length < available) {
            line = std::string_view(start, length);
        } else {
            if (!gathering) {
                // A line longer than the buffer is gathered once, with room for the rest of the
                // file, so that even a line of many megabytes is copied a single time.
                line_.clear();
                const std::int64_t rest = source_->Length() - consumed_;
                if (rest > 0) line_.reserve(static_cast<std::size_t>(rest));
                gathering = true;
            }
            line_.append(start, length);
            line = line_;
        }
        next_ += length;
        consumed_ += static_cast<std::int64_t>(length);
        if (length == available) continue;
        const char ending = buffer_[next_++];
        ++consumed_;
        if (ending == '\r') {
            // Looking for the LF of a CR LF may refill the buffer the line lies in.
            if (!gathering && own_ && next_ == end_) {
                line_.assign(line);
                line = line_;
            }
            if (Fill() && buffer_[next_] == '\n') {
                ++next_;
                ++consumed_;
            }
        }
        return line;
    }
    return line;
}

}  // namespace pellorin
