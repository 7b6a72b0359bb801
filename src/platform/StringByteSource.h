#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "platform/BufferedTextReader.h"

namespace pellorin {

// Bytes held in memory, shared with whoever else holds them.
class StringByteSource : public ByteSource {
public:
    explicit StringByteSource(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* buffer, std::size_t capacity) override {
        const std::size_t count = std::min(capacity, bytes_->size() - next_);
        std::memcpy(buffer, bytes_->data() + next_, count);
        next_ += count;
        return count;
    }
    std::int64_t Length() const override { return static_cast<std::int64_t>(bytes_->size()); }
    std::string_view Whole() const override { return *bytes_; }

private:
    std::shared_ptr<const std::string> bytes_;
    std::size_t next_ = 0;
};

}  // namespace pellorin
