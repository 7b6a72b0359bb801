#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectFile.h"
#include "model/ProjectModel.h"
#include "platform/FileSystem.h"

namespace pellorin::model {

// The projects of a VB5/6 group file, each read on its own. Uses across them (a member's
// Reference=*\A line naming another member) are not resolved yet: each model links only within
// its project, and project.references says which members refer to which.
struct GroupModel {
    std::string groupPath;
    GroupFile group;
    std::vector<ProjectModel> projects;  // the members that could be read, in the group's order
    std::vector<Problem> problems;       // the group file's own, and members that could not be read
};

bool IsGroupPath(std::string_view path);  // a .vbg file

GroupModel BuildGroupModel(FileSystem& fs, const std::string& groupPath, const ModelOptions& options = {});

}  // namespace pellorin::model
