#pragma once

#include <memory>

#include "platform/BufferedTextReader.h"
#include "platform/DirectoryListings.h"
#include "platform/FileSystem.h"
#include "platform/OutputTree.h"

namespace pellorin {

// The real disk. Relative paths are taken against this object's own current directory, so
// changing it never moves the process. A path opened for reading that does not exist as
// given is looked up component by component without regard to ASCII letter case, as project
// files written on Windows name their files in any case. Reading never blocks: a FIFO or a
// device is refused, not read.
class PosixFileSystem : public FileSystem {
public:
    PosixFileSystem();
    std::unique_ptr<TextReader> OpenRead(const std::string& path) override;
    std::string ReadBytes(const std::string& path, std::int64_t mostBytes) override;
    std::unique_ptr<TextWriter> OpenWrite(const std::string& path) override;
    std::string RealPath(const std::string& path) override;
    bool Exists(const std::string& path) override;
    bool IsDirectory(const std::string& path) override;
    void Delete(const std::string& path) override;
    void MakeDirectory(const std::string& path) override;
    void ChangeDirectory(const std::string& path) override;
    std::string CurrentDirectory() override { return current_; }
    std::string ProgramDirectory() override;
    bool CanWriteInto(const std::string& directory) override;
    std::unique_ptr<OutputGuard> GuardOutput(const std::string& directory) override;
    std::unique_ptr<StagedOutput> StageOutput(const std::string& directory) override;
    bool IsEmptyDirectory(const std::string& path) override;

private:
    std::string Native(const std::string& path) const;
    // The file found for reading, checked to be a regular file; `native` gets its path.
    std::unique_ptr<ByteSource> OpenBytes(const std::string& path, std::string& native);
    // Where a file is made or removed: beneath the guarded directory while a run holds one.
    OutputTree::Place PlaceOf(const std::string& native) const;

    std::string current_;
    DirectoryListings listings_;
    std::unique_ptr<OutputTree> output_;
};

}  // namespace pellorin
