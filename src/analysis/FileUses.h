#pragma once

#include <cstddef>
#include <vector>

#include "analysis/UseSite.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

// Code of one file using what another defines.
struct FileUse {
    model::FileId from;
    model::FileId to;
    std::size_t uses;  // references
    UseSite first;     // the first of them, in `from`
};

// Which files use which, from every reference whose symbol another file defines; by `from`, then `to`.
std::vector<FileUse> FileUsesOf(const model::ProjectModel& model);

}  // namespace pellorin::analysis
