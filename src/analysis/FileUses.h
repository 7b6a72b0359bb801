#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/UseSite.h"
#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

// Code of one file using what another defines.
struct FileUse {
    model::FileId from;
    model::FileId to;
    std::size_t uses;  // references
    UseSite first;     // the first of them, in `from`
};

// Which files use which, from every reference whose symbol another file defines; by `from`, then
// `to`. Each file's are found through `forEach`.
std::vector<FileUse> FileUsesOf(const model::ProjectModel& model, const model::ForEachIndex& forEach = model::ForEachInOrder);

// A file's uses both ways, found without going through every use of the project: each code page
// shows its file's, so a scan for each would grow with the square of the project.
class FileUseIndex {
public:
    FileUseIndex() = default;
    // Of `uses` as FileUsesOf gives them; each query is asked of the same `uses`.
    FileUseIndex(const std::vector<FileUse>& uses, std::size_t fileCount);

    // What `file` uses, by `to`.
    std::span<const FileUse> Uses(const std::vector<FileUse>& uses, model::FileId file) const;
    // What uses `file`, by `from`.
    std::vector<const FileUse*> UsedBy(const std::vector<FileUse>& uses, model::FileId file) const;

private:
    std::vector<std::size_t> usesStart_;    // by file, one past the last too
    std::vector<std::size_t> usedByStart_;  // the same into usedBy_
    std::vector<std::size_t> usedBy_;       // places in the uses, by `to`, then `from`
};

}  // namespace pellorin::analysis
