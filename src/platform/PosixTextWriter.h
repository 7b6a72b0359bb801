#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/PosixFile.h"

namespace pellorin {

// Writes a file of `directory` under a temporary name beside it and renames it over `leaf`
// when closed; `shown` names the file in failures.
class PosixTextWriter : public TextWriter {
public:
    PosixTextWriter(FileDescriptor directory, std::string leaf, std::string shown);
    ~PosixTextWriter() override;
    void Write(std::string_view piece) override;
    void EndLine() override;
    void Close() override;

private:
    static constexpr std::size_t kFlushAt = 64 * 1024;

    void Flush();
    void WriteAll(std::string_view bytes);
    void Abandon();

    FileDescriptor directory_;
    std::string leaf_;
    std::string temporary_;
    std::string shown_;
    FileDescriptor file_;
    std::string buffer_;
    bool closed_ = false;
};

}  // namespace pellorin
