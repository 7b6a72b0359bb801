#include "platform/BufferedTextReader.h"

#include <cstring>

#include "platform/RunTimeError.h"

namespace pellorin {

BufferedTextReader::BufferedTextReader(std::unique_ptr<ByteSource> source, std::string path)
    : source_(std::move(source)), path_(std::move(path)), buffer_(64 * 1024) {}

bool BufferedTextReader::Fill() {
    if (next_ < end_) return true;
    next_ = 0;
    end_ = source_->Read(buffer_.data(), buffer_.size());
    return end_ > 0;
}

bool BufferedTextReader::AtEnd() { return !Fill(); }

void BufferedTextReader::ReadLine(std::string& line) {
    if (!Fill()) throw RunTimeError(ErrorCode::InputPastEndOfFile, path_);
    line.clear();
    while (Fill()) {
        const char* start = buffer_.data() + next_;
        const std::size_t available = end_ - next_;
        std::size_t length = 0;
        while (length < available && start[length] != '\n' && start[length] != '\r') ++length;
        line.append(start, length);
        next_ += length;
        consumed_ += static_cast<std::int64_t>(length);
        if (length == available) continue;
        const char ending = buffer_[next_++];
        ++consumed_;
        if (ending == '\r' && Fill() && buffer_[next_] == '\n') {
            ++next_;
            ++consumed_;
        }
        return;
    }
}

}  // namespace pellorin
