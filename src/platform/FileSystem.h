#pragma once

#include <cstdint>
#include <limits>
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
    // The next line, valid until the next read. Reading past the end is a run-time error.
    virtual std::string_view NextLine() = 0;
    void ReadLine(std::string& line) { line.assign(NextLine()); }
    virtual std::int64_t Length() const = 0;
    // Bytes consumed by the lines read so far.
    virtual std::int64_t Position() const = 0;
};

// A text file open for writing. Nothing appears under its name until Close succeeds: the text
// is written under a temporary name beside it and then renamed over the final name, so a
// failure never leaves a cut-off file there, and a symbolic link of that name is replaced,
// not followed. A writer destroyed unclosed leaves the final name as it was. Every line ends
// in CR LF.
class TextWriter {
public:
    virtual ~TextWriter() = default;
    // A piece of the current line.
    virtual void Write(std::string_view piece) = 0;
    virtual void EndLine() = 0;
    void WriteLine(std::string_view line) {
        Write(line);
        EndLine();
    }
    // Closing reports what writing could not.
    virtual void Close() = 0;
};

// Held for the whole of a run. Another run that asks for the same directory is refused
// (DirectoryBusy), and every write, new directory and deletion must lie beneath it, reached
// without following a symbolic link below it. The directory itself may be a link: the user
// named it.
class OutputGuard {
public:
    virtual ~OutputGuard() = default;
};

// A directory replaced whole: a run writes beneath Directory(), a staging folder beside the
// directory it replaces, which takes that directory's place at Commit and not before. Dropped
// uncommitted (a failure, a stop), the staging folder goes and the directory is as it was. Holds
// the directory against other runs, as OutputGuard does.
class StagedOutput {
public:
    virtual ~StagedOutput() = default;
    virtual const std::string& Directory() const = 0;
    // Puts the staging folder in the directory's place at once, then removes what it held, on
    // `workers` threads.
    virtual void Commit(int workers) = 0;
};

// A size limit that refuses nothing.
inline constexpr std::int64_t kAnySize = std::numeric_limits<std::int64_t>::max();

// Every file operation of the engine. Failures are RunTimeErrors; opening a missing file in an
// existing directory is FileNotFound, anything under a missing directory PathNotFound, and
// only regular files are read (NotRegularFile). Both "\" and "/" separate the components of a
// path.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::unique_ptr<TextReader> OpenRead(const std::string& path) = 0;
    // The whole file as it is on the disk, found and checked as OpenRead finds and checks it. A
    // file over `mostBytes` is refused (FileTooLarge) before its bytes are had, and again should
    // it grow while it is read.
    virtual std::string ReadBytes(const std::string& path, std::int64_t mostBytes) = 0;
    virtual std::unique_ptr<TextWriter> OpenWrite(const std::string& path) = 0;
    // Where `path` leads, found as OpenRead finds a file (letter case aside) and with every
    // symbolic link followed; the absolute path as given when nothing is there.
    virtual std::string RealPath(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;  // a file, not a directory
    virtual bool IsDirectory(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;
    virtual void MakeDirectory(const std::string& path) = 0;
    virtual void ChangeDirectory(const std::string& path) = 0;
    virtual std::string CurrentDirectory() = 0;
    // The directory that holds the program itself.
    virtual std::string ProgramDirectory() = 0;
    // An existing directory in which this process may make files.
    virtual bool CanWriteInto(const std::string& directory) = 0;
    // A missing directory is guarded all the same: everything written beneath it then fails.
    virtual std::unique_ptr<OutputGuard> GuardOutput(const std::string& directory) = 0;
    // Beside the directory the name leads to (it may be a link), which need not exist yet; a
    // staging folder that a killed run left is removed first. DirectoryBusy as GuardOutput.
    virtual std::unique_ptr<StagedOutput> StageOutput(const std::string& directory) = 0;
    virtual bool IsEmptyDirectory(const std::string& path) = 0;
};

}  // namespace pellorin
