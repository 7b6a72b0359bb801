#pragma once

#include <cstdint>
#include <string>

#include "model/EntryFiles.h"
#include "platform/FileSystem.h"

namespace pellorin::model {

// The rules for reading the project (or group) at `projectPath`: its files lie below `chosen`
// when one is given, else below the nearest folder above the project file that holds a .git,
// .hg, .svn or .bzr (a repository's modules are shared through "..\"), else below the project
// file's own folder. The root is named relative to the project file's folder, so that no page
// names a path of the machine.
ReadRules SourceRootRules(FileSystem& fs, const std::string& projectPath, const std::string& chosen,
                          std::int64_t mostFileBytes = kDefaultMostFileBytes);

// The same rules as seen from another project file (a member of a group).
ReadRules RulesFrom(FileSystem& fs, const ReadRules& rules, const std::string& projectPath);

// `to` relative to `from`, both absolute folders: ".", "../..", "../Common" ...
std::string RelativeFolder(const std::string& from, const std::string& to);

}  // namespace pellorin::model
