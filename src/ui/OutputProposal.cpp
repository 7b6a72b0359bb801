#include "ui/OutputProposal.h"

#include "platform/RunTimeError.h"
#include "ui/Browse.h"

namespace pellorin {

std::string FolderBesideProject(std::string_view projectPath, char separator) {
    const ProjectChoice choice = SplitProjectPath(projectPath, separator);
    if (choice.directory.empty() || choice.fileName.empty()) return {};
    const std::string_view name = choice.fileName;
    const std::size_t dot = name.rfind('.');
    const std::string_view stem = dot == 0 || dot == std::string_view::npos ? name : name.substr(0, dot);
    return choice.directory + std::string(stem) + "-html";
}

std::string ProposalForEmptyBox(FileSystem& fs, std::string_view projectText, char separator) {
    if (std::string beside = FolderBesideProject(projectText, separator); !beside.empty()) return beside;
    const std::string program = fs.ProgramDirectory();
    if (IsSystemDirectory(program) || !fs.CanWriteInto(program)) return {};
    return program;
}

void MakeProposedFolder(FileSystem& fs, std::string_view projectText, const std::string& directoryText, char separator) {
    if (directoryText.empty() || directoryText != FolderBesideProject(projectText, separator)) return;
    if (fs.IsDirectory(directoryText)) return;
    try {
        fs.MakeDirectory(directoryText);
    } catch (const RunTimeError&) {
        // The run's check of the directory says what is wrong with it.
    }
}

bool IsSystemDirectory(std::string_view path) {
    if (path.empty() || path == "/") return true;
    for (const std::string_view system : {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/etc",
                                          "/opt", "/var", "/boot", "/snap", "/srv", "/proc", "/sys", "/dev"}) {
        if (path.substr(0, system.size()) == system &&
            (path.size() == system.size() || path[system.size()] == '/')) {
            return true;
        }
    }
    return false;
}

}  // namespace pellorin
