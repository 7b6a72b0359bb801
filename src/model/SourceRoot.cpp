#include "model/SourceRoot.h"

#include <vector>

#include "platform/PathText.h"

namespace pellorin::model {

namespace {

std::vector<std::string_view> Folders(std::string_view path) {
    std::vector<std::string_view> folders;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        if (slash != 0) folders.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return folders;
}

bool HoldsRepository(FileSystem& fs, const std::string& folder) {
    for (const char* mark : {"/.git", "/.hg", "/.svn", "/.bzr"}) {
        // A worktree's .git is a file.
        if (fs.IsDirectory(folder + mark) || fs.Exists(folder + mark)) return true;
    }
    return false;
}

std::string FolderOf(FileSystem& fs, const std::string& projectPath) {
    return fs.RealPath(std::string(ParentOf(fs.RealPath(AbsolutePath(projectPath, fs.CurrentDirectory())))));
}

}  // namespace

std::string RelativeFolder(const std::string& from, const std::string& to) {
    const std::vector<std::string_view> fromFolders = Folders(from);
    const std::vector<std::string_view> toFolders = Folders(to);
    std::size_t common = 0;
    while (common < fromFolders.size() && common < toFolders.size() && fromFolders[common] == toFolders[common]) {
        ++common;
    }
    std::string relative;
    for (std::size_t n = common; n < fromFolders.size(); ++n) relative += relative.empty() ? ".." : "/..";
    for (std::size_t n = common; n < toFolders.size(); ++n) {
        if (!relative.empty()) relative += '/';
        relative += toFolders[n];
    }
    return relative.empty() ? "." : relative;
}

ReadRules SourceRootRules(FileSystem& fs, const std::string& projectPath, const std::string& chosen,
                          std::int64_t mostFileBytes) {
    const std::string folder = FolderOf(fs, projectPath);
    ReadRules rules;
    rules.mostFileBytes = mostFileBytes;
    if (!chosen.empty()) {
        rules.sourceRoot = fs.RealPath(AbsolutePath(chosen, fs.CurrentDirectory()));
    } else {
        rules.sourceRoot = folder;
        for (std::string above = folder; !above.empty(); above = std::string(ParentOf(above))) {
            if (HoldsRepository(fs, above)) {
                rules.sourceRoot = above;
                break;
            }
        }
    }
    rules.rootShown = RelativeFolder(folder, rules.sourceRoot);
    return rules;
}

ReadRules RulesFrom(FileSystem& fs, const ReadRules& rules, const std::string& projectPath) {
    ReadRules seen = rules;
    if (!rules.sourceRoot.empty()) seen.rootShown = RelativeFolder(FolderOf(fs, projectPath), rules.sourceRoot);
    return seen;
}

}  // namespace pellorin::model
