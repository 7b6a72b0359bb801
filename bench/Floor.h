#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pellorin::bench {

// A file a site run writes: its path beneath the output directory and its size.
struct WrittenFile {
    std::string path;
    std::size_t size;
};

// Every file beneath `directory` (a site written before), parents before their files.
std::vector<WrittenFile> FilesBeneath(const std::string& directory);

// The least any site run does: reads every file beneath `projectDirectory` and writes `files`
// beneath `outDirectory` (which exists), each made in memory from the bytes read and written
// in one go, on `workers` threads. What a site run takes beyond this is its own work.
void WriteFloor(const std::string& projectDirectory, const std::vector<WrittenFile>& files,
                const std::string& outDirectory, int workers);

}  // namespace pellorin::bench
