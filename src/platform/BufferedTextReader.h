#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <memory>
#include <string_view>

#include "platform/FileSystem.h"

namespace pellorin {

// Where a BufferedTextReader takes its bytes from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `capacity` bytes into `buffer`; 0 at the end. Failures throw RunTimeError.
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
    virtual std::int64_t Length() const = 0;
    // All the bytes at once, when they are held in memory; empty otherwise.
    virtual std::string_view Whole() const { return {}; }
};

// The line splitting shared by every file system. Bytes held in memory are split where they
// are; others pass through a buffer of their own.
class BufferedTextReader : public TextReader {
public:
    explicit BufferedTextReader(std::unique_ptr<ByteSource> source, std::string path);
    bool AtEnd() override;
    std::string_view NextLine() override;
    std::int64_t Length() const override { return source_->Length(); }
    std::int64_t Position() const override { return consumed_; }

private:
    bool Fill();

    std::unique_ptr<ByteSource> source_;
    std::string path_;
    std::unique_ptr<char[]> own_;  // not filled until read into
    const char* buffer_ = nullptr;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    std::int64_t consumed_ = 0;
    std::string line_;  // a line that did not lie whole in the buffer
};

}  // namespace pellorin
