#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RunTimeError.h"

namespace pellorin {

enum class FileOperation { OpenRead, OpenWrite, ReadLine, WriteLine, Close, Delete, MakeDirectory, ChangeDirectory };

// Files and directories in memory, for tests. File paths are kept as given, with "\" and "/"
// alike; reading falls back to a match without regard to letter case, and directories are
// found in any case. Any operation on a path can be told to fail. A file written appears when
// its writer closes, as on the disk. Safe to use from several threads, as the disk is.
class MemoryFileSystem : public FileSystem {
public:
    MemoryFileSystem();

    // Creates the file with its parent directories.
    void AddFile(const std::string& path, const std::string& contents);
    void AddDirectory(const std::string& path);
    // The contents of the file stored under exactly this path (letter case counts).
    std::optional<std::string> Contents(const std::string& path) const;
    bool HasDirectory(const std::string& path) const;
    std::vector<std::string> FileNames() const;
    void SetProgramDirectory(const std::string& path);
    // A directory whose files the process may read but not make, as an installed program's.
    void SetReadOnly(const std::string& directory);

    // The `nth` operation of this kind on `path` (letter case ignored) from now on fails.
    void Fail(FileOperation operation, const std::string& path, int nth = 1,
              ErrorCode code = ErrorCode::DeviceIoError);
    // Called by the readers and writers this file system hands out.
    void Check(FileOperation operation, const std::string& path);
    void Store(const std::string& key, const std::string& contents);

    std::unique_ptr<TextReader> OpenRead(const std::string& path) override;
    std::string ReadBytes(const std::string& path, std::int64_t mostBytes) override;
    std::unique_ptr<TextWriter> OpenWrite(const std::string& path) override;
    std::string RealPath(const std::string& path) override;
    bool Exists(const std::string& path) override;
    bool IsDirectory(const std::string& path) override { return HasDirectory(path); }
    void Delete(const std::string& path) override;
    void MakeDirectory(const std::string& path) override;
    void ChangeDirectory(const std::string& path) override;
    std::string CurrentDirectory() override;
    std::string ProgramDirectory() override;
    bool CanWriteInto(const std::string& directory) override;
    std::unique_ptr<OutputGuard> GuardOutput(const std::string& directory) override;
    std::unique_ptr<StagedOutput> StageOutput(const std::string& directory) override;
    bool IsEmptyDirectory(const std::string& path) override;

private:
    struct Fault {
        FileOperation operation;
        std::string key;
        int remaining;
        ErrorCode code;
    };

    std::string Key(const std::string& path) const;
    // The file stored under `key`, or else under a key equal to it but for letter case.
    std::map<std::string, std::string>::const_iterator Find(const std::string& key) const;
    bool IsDirectoryKey(const std::string& key) const;
    bool ParentExists(const std::string& key) const;
    // Throws unless `key` lies beneath the guarded directory, while one is guarded.
    void CheckBeneathOutput(const std::string& key) const;
    void CheckLocked(FileOperation operation, const std::string& path);
    void AddDirectoryLocked(const std::string& path);
    // Removes the directory and everything beneath it.
    void RemoveTreeLocked(const std::string& lowerDirectory);

    mutable std::mutex mutex_;  // over everything below

    std::map<std::string, std::string> files_;
    std::set<std::string> directories_;  // lower-cased
    std::vector<Fault> faults_;
    std::string current_;
    std::string programDirectory_ = "/usr/bin";
    std::set<std::string> guarded_;  // lower-cased
    std::set<std::string> readOnly_;  // lower-cased
    std::string output_;             // lower-cased; empty when no run writes
};

}  // namespace pellorin
