#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace pellorin::model {

// The bytes of a text file as they are on disk, line by line, without the line endings.
// Lines are numbered from 1; a column is a 1-based byte offset into its line.
class SourceText {
public:
    void AddLine(std::string_view line);
    // Room for `bytes` bytes of lines.
    void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    std::size_t LineCount() const { return ends_.size(); }
    std::string_view Line(std::size_t number) const {
        if (number < 1 || number > ends_.size()) return {};
        const std::size_t begin = number == 1 ? 0 : ends_[number - 2];
        return std::string_view(bytes_).substr(begin, ends_[number - 1] - begin);
    }
    std::size_t ByteCount() const { return bytes_.size(); }
    bool HasByte(char byte) const { return bytes_.find(byte) != std::string::npos; }
    // Every line's bytes one after the other, without line endings.
    std::string_view Bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::vector<std::size_t> ends_;
};

inline constexpr std::int64_t kDefaultMostFileBytes = std::int64_t{256} << 20;

// Every line of the file at `path`. Failures are RunTimeErrors of the file system; a file over
// `mostBytes` is refused (FileTooLarge) before a byte of it is read, and one whose memory cannot
// be had fails as OutOfMemory.
SourceText ReadSourceText(FileSystem& fs, const std::string& path, std::int64_t mostBytes = kDefaultMostFileBytes);

}  // namespace pellorin::model
