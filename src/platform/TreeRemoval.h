#pragma once

#include <string>

namespace pellorin {

// Removes the directory `path` with everything in it, its links not followed: the files on
// `workers` threads side by side, since freeing a big file's blocks takes the system a while,
// then the directories, the deepest first. What cannot be removed stays.
void RemoveTree(const std::string& path, int workers);

}  // namespace pellorin
