#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace pellorin::testing {

struct CommandLineResult {
    int status = -1;
    std::string out;
    std::string err;
};

// `pellorin ARGUMENTS...` run in this process on `disk`, as if started in `directory`, with
// standard output and standard error caught.
CommandLineResult RunPellorin(FileSystem& disk, const std::string& directory, std::vector<std::string> arguments);

}  // namespace pellorin::testing
