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
// A target that is a mount point cannot be renamed, and one whose parent cannot be written has no
// room beside it: its staging folder is then inside it, and Commit moves the entries over one by one.
class StagingFolder : public StagedOutput {
public:
    StagingFolder(const std::string& target, std::function<void()> done);
    ~StagingFolder() override;
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::string& Directory() const override { return staging_; }
    void Commit(int workers) override;

private:
    // In the place inside_ says; false with errno when it cannot be made.
    bool MakeStaging();
    void ExchangeBeside();
    void MoveInside(int workers);

    std::string target_;
    std::string leaf_;
    FileDescriptor parent_;      // of the target
    FileDescriptor targetLock_;  // the target, when it exists
    bool inside_ = false;        // the staging folder lies in the target
    FileDescriptor holder_;      // the directory holding the staging folder
    std::string stagingLeaf_;
    std::string staging_;
    std::function<void()> done_;
    bool committed_ = false;
};

}  // namespace pellorin
