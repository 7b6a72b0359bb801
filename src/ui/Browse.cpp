#include "ui/Browse.h"

#include "ui/OutputProposal.h"

namespace pellorin {

ProjectChoice SplitProjectPath(std::string_view path, char separator) {
    const size_t last = path.rfind(separator);
    if (last == std::string_view::npos) return {"", std::string(path)};
    return {std::string(path.substr(0, last + 1)), std::string(path.substr(last + 1))};
}

void ApplyChosenProject(ConversionContext& ctx, Display& display, std::string_view path, char separator) {
    display.SetText(Control::txtProjectName, path);
    ProjectChoice choice = SplitProjectPath(path, separator);
    ctx.ProjectDir = choice.directory;
    ctx.ProjectFileName = choice.fileName;
    if (const std::string beside = FolderBesideProject(path, separator); !beside.empty()) {
        display.SetText(Control::txtOutDir, beside);
    }
}

}  // namespace pellorin
