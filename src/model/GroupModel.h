#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectFile.h"
#include "model/ProjectModel.h"
#include "platform/FileSystem.h"

namespace pellorin::model {

// A use in the code of one member project of a symbol that another member defines, reached
// through a Reference=*\A line that names that member.
struct CrossReference {
    std::uint32_t fromProject;  // indexes in GroupModel::projects
    std::uint32_t toProject;
    Reference reference;  // its file and enclosing procedure are fromProject's, its symbol toProject's
};

// The projects of a VB5/6 group file, each read and resolved on its own; then the names each
// member leaves unresolved are looked up in the members its Reference=*\A lines name.
struct GroupModel {
    std::string groupPath;
    GroupFile group;
    std::vector<ProjectModel> projects;  // the members that could be read, in the group's order
    std::vector<Problem> problems;       // the group file's own, and members that could not be read
    std::vector<CrossReference> crossReferences;  // by fromProject, then in file order
};

bool IsGroupPath(std::string_view path);  // a .vbg file

GroupModel BuildGroupModel(FileSystem& fs, const std::string& groupPath, const ModelOptions& options = {});

}  // namespace pellorin::model
