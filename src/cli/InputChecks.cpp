#include "cli/InputChecks.h"

#include "platform/RunTimeError.h"
#include "platform/VbString.h"

namespace pellorin {

std::string CheckProject(FileSystem& fs, const std::string& project) {
    const std::string type = vb::UCase(project.size() > 3 ? project.substr(project.size() - 3) : project);
    if (type != "MAK" && type != "VBP") return project + ": not a .MAK or .VBP project file";
    try {
        fs.OpenRead(project);
    } catch (const RunTimeError& error) {
        return project + ": " + ErrorText(error.Code());
    }
    return {};
}

std::string PrepareOutputDirectory(FileSystem& fs, const std::string& outDir, bool& made) {
    made = false;
    if (fs.IsDirectory(outDir)) return {};
    if (fs.Exists(outDir)) return outDir + ": not a directory";
    try {
        fs.MakeDirectory(outDir);
    } catch (const RunTimeError& error) {
        return "cannot make the output directory " + outDir + ": " + ErrorText(error.Code());
    }
    made = true;
    return {};
}

}  // namespace pellorin
