#pragma once

#include <functional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/PosixFile.h"

namespace pellorin {

// The name of the staging folder beside the directory `leaf`: hidden, and the same for every run,
// so that a run finds what a killed one left.
std::string StagingName(const std::string& leaf);

// A staging folder on the real disk beside `target` (absolute, links resolved). `target` is locked
// while this lives, when it exists; `done` runs when it goes, before the staging folder is removed.
class StagingFolder : public StagedOutput {
public:
    StagingFolder(const std::string& target, std::function<void()> done);
    ~StagingFolder() override;
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::string& Directory() const override { return staging_; }
    void Commit() override;

private:
    std::string target_;
    std::string leaf_;
    std::string stagingLeaf_;
    std::string staging_;
    FileDescriptor parent_;
    FileDescriptor targetLock_;
    std::function<void()> done_;
    bool committed_ = false;
};

}  // namespace pellorin
