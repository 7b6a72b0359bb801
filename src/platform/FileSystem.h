#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pellorin {

// A text file open for reading, line by line. A line ends at CR LF, at a lone LF or at a lone
// CR; a last line without an ending is a line. Bytes pass through undecoded.
class TextReader {
public:
    virtual ~TextReader() = default;
    virtual bool AtEnd() = 0;
    // Reading past the end is a run-time error.
    virtual void ReadLine(std::string& line) = 0;
    virtual std::int64_t Length() const = 0;
    // Bytes consumed by the lines read so far.
    virtual std::int64_t Position() const = 0;
};

// A text file open for writing, created or emptied when opened. Every line ends in CR LF.
class TextWriter {
public:
    virtual ~TextWriter() = default;
    virtual void WriteLine(std::string_view line) = 0;
    // Closing reports what writing could not; a writer destroyed unclosed keeps what it wrote.
    virtual void Close() = 0;
};

// Every file operation of the engine. Failures are RunTimeErrors; opening a missing file in an
// existing directory is FileNotFound, anything under a missing directory PathNotFound.
// Both "\" and "/" separate the components of a path.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::unique_ptr<TextReader> OpenRead(const std::string& path) = 0;
    virtual std::unique_ptr<TextWriter> OpenWrite(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;  // a file, not a directory
    virtual bool IsDirectory(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;
    virtual void MakeDirectory(const std::string& path) = 0;
    virtual void ChangeDirectory(const std::string& path) = 0;
    virtual std::string CurrentDirectory() = 0;
    // The directory that holds the program itself.
    virtual std::string ProgramDirectory() = 0;
};

}  // namespace pellorin
