#pragma once

#include <string>
#include <string_view>

#include "platform/Display.h"
#include "run/ConversionContext.h"

namespace pellorin {

// A chosen project file taken apart at its last separator: the directory with the separator,
// and the name after it.
struct ProjectChoice {
    std::string directory;
    std::string fileName;
};

ProjectChoice SplitProjectPath(std::string_view path, char separator);

// What the Browse command does with the path the file dialog returned: the path into
// txtProjectName, ProjectDir and ProjectFileName set, and a new folder beside the project
// proposed in txtOutDir (left alone when the path has no directory).
void ApplyChosenProject(ConversionContext& ctx, Display& display, std::string_view path, char separator);

}  // namespace pellorin
