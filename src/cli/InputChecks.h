#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace pellorin {

// What the command line checks before it writes anything, each giving the empty text when all
// is well and otherwise the message to show.

// PROJECT names a .MAK or .VBP file that exists, is a regular file and can be opened. A .VBG group
// is refused with the names of the projects it holds.
std::string CheckProject(FileSystem& fs, const std::string& project);

// PROJECT names a .MAK, .VBP or .VBG file that exists, is a regular file and can be opened.
std::string CheckSiteProject(FileSystem& fs, const std::string& project);

// OUTDIR is a directory, or is made when missing (one level); `made` tells which.
std::string PrepareOutputDirectory(FileSystem& fs, const std::string& outDir, bool& made);

}  // namespace pellorin
