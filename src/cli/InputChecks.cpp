#include "cli/InputChecks.h"

#include "model/GroupModel.h"
#include "model/SourceText.h"
#include "platform/RunTimeError.h"
#include "platform/VbString.h"

namespace pellorin {

namespace {

std::string Opened(FileSystem& fs, const std::string& project) {
    try {
        fs.OpenRead(project);
    } catch (const RunTimeError& error) {
        return project + ": " + ErrorText(error.Code());
    }
    return {};
}

std::string TypeOf(const std::string& project) {
    return vb::UCase(project.size() > 3 ? project.substr(project.size() - 3) : project);
}

std::string RefuseGroup(FileSystem& fs, const std::string& project) {
    if (std::string refused = Opened(fs, project); !refused.empty()) return refused;
    std::string members;
    try {
        for (const std::string& member : model::ParseGroupFile(model::ReadSourceText(fs, project)).projects) {
            members += (members.empty() ? "" : ", ") + member;
        }
    } catch (const RunTimeError& error) {
        return project + ": " + ErrorText(error.Code());
    }
    return project + ": a project group" + (members.empty() ? std::string(" with no projects") : " of " + members) +
           ". Convert one of its projects, or make one site of them all with --site.";
}

}  // namespace

std::string CheckProject(FileSystem& fs, const std::string& project) {
    if (model::IsGroupPath(project)) return RefuseGroup(fs, project);
    const std::string type = TypeOf(project);
    if (type != "MAK" && type != "VBP") return project + ": not a .MAK or .VBP project file";
    return Opened(fs, project);
}

std::string CheckSiteProject(FileSystem& fs, const std::string& project) {
    const std::string type = TypeOf(project);
    if (type != "MAK" && type != "VBP" && type != "VBG") return project + ": not a .MAK, .VBP or .VBG project file";
    return Opened(fs, project);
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
