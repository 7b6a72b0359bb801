#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pellorin {

// What the command line asks for.
struct Arguments {
    bool help = false;
    bool version = false;
    bool quiet = false;
    bool site = false;     // --site: the project site instead of the default pages
    std::string codePage;  // --codepage NAME, with --site
    std::string sourceRoot;         // --root DIR, with --site
    std::int64_t mostFileBytes = 0;  // --max-file-size N, with --site; 0: the default
    bool force = false;             // --force, with --site: replace a directory that holds no site
    int jobs = 0;  // 0: one worker a core
    bool relativeLinks = false;
    std::string charset;  // "auto": the project's own, as detected
    std::string project;
    std::string outDir;
};

// The arguments after the program's name, each option as `--name value` or `--name=value`;
// nothing when they are not of the command's form, and `problem` then says why.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& words, std::string& problem);

}  // namespace pellorin
