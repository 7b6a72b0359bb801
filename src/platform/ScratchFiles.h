#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/FileSystem.h"

namespace pellorin {

// The disk as one file's conversion sees it: the source is read from the disk once and then
// from memory, and the files its passes hand to each other stay in memory, as long as all of
// them together fit in `bound` bytes. Beyond the bound a file goes to the disk under its own
// name, exactly as it would without this layer. Everything else is the disk's.
class ScratchFiles : public FileSystem {
public:
    static constexpr std::size_t kLongestHeldLine = 1024 * 1024;

    ScratchFiles(FileSystem& disk, std::size_t bound) : disk_(disk), bound_(bound) {}

    // Reads of `path` come from one reading of the disk, letter case aside.
    void CacheSource(const std::string& path);
    // Writes of `path` stay in memory, and reads of it come from there.
    void KeepInMemory(const std::string& path);
    // Writes of `path` go to the disk again.
    void WriteToDisk(const std::string& path);

    std::unique_ptr<TextReader> OpenRead(const std::string& path) override;
    std::string ReadBytes(const std::string& path, std::int64_t mostBytes) override {
        return disk_.ReadBytes(path, mostBytes);
    }
    std::unique_ptr<TextWriter> OpenWrite(const std::string& path) override;
    std::string RealPath(const std::string& path) override { return disk_.RealPath(path); }
    bool Exists(const std::string& path) override { return disk_.Exists(path); }
    bool IsDirectory(const std::string& path) override { return disk_.IsDirectory(path); }
    void Delete(const std::string& path) override { disk_.Delete(path); }
    void MakeDirectory(const std::string& path) override { disk_.MakeDirectory(path); }
    void ChangeDirectory(const std::string& path) override { disk_.ChangeDirectory(path); }
    std::string CurrentDirectory() override { return disk_.CurrentDirectory(); }
    std::string ProgramDirectory() override { return disk_.ProgramDirectory(); }
    bool CanWriteInto(const std::string& directory) override { return disk_.CanWriteInto(directory); }
    std::unique_ptr<OutputGuard> GuardOutput(const std::string& directory) override {
        return disk_.GuardOutput(directory);
    }
    std::unique_ptr<StagedOutput> StageOutput(const std::string& directory) override {
        return disk_.StageOutput(directory);
    }
    bool IsEmptyDirectory(const std::string& path) override { return disk_.IsEmptyDirectory(path); }

    // A held file: its bytes while in memory; none once it went to the disk.
    struct Held {
        std::shared_ptr<const std::string> bytes;
        bool onDisk = false;
    };
    // Called by the writers this layer hands out.
    std::size_t Room() const { return used_ < bound_ ? bound_ - used_ : 0; }
    void Keep(const std::string& path, std::shared_ptr<const std::string> bytes);
    void WentToDisk(const std::string& path);
    FileSystem& Disk() { return disk_; }

private:
    FileSystem& disk_;
    std::size_t bound_;
    std::size_t used_ = 0;
    std::map<std::string, std::shared_ptr<const std::string>> sources_;  // lower-cased path
    std::map<std::string, Held> held_;
};

}  // namespace pellorin
