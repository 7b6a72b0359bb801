#pragma once

#include <cstdint>
#include <string>

#include "support/TempDirectory.h"

namespace pellorin::bench {

// A generated project on the disk, written once for every benchmark that converts it.
struct GeneratedProject {
    testing::TempDirectory dir;
    std::string directory;  // the project's own, beneath dir
    std::string file;       // its project file
    std::int64_t bytes = 0;  // of every file it holds
    int files = 0;
};

// The bench's project (60 forms and 10 modules of 2,000 lines) with `scale` times as many of each.
const GeneratedProject& GeneratedProjectOf(int scale);

}  // namespace pellorin::bench
