/*
 * Reads a group file, builds a model of each member project on its own, and then hands the members
 * that could be read to LinkGroupMembers, which fills in what joins them. A group file that fails
 * to read gives a model with one problem and no projects, while a failing member costs only its
 * own place. The two lookups search tables kept per project.
 */
#include "model/GroupModel.h"

#include <algorithm>

#include "model/GroupLinks.h"
#include "model/Names.h"
#include "model/SourceRoot.h"
#include "platform/PathText.h"
#include "platform/RunTimeError.h"

namespace pellorin::model {

bool IsGroupPath(std::string_view path) {
    return path.size() >= 4 && EqualsIgnoringAsciiCase(path.substr(path.size() - 4), ".vbg");
}

namespace {

// The entry of `table` (sorted by `key`) for `id` of `project`, or null.
template <class Entry, class Key>
const Entry* EntryOf(const std::vector<std::vector<Entry>>& table, std::uint32_t project, SymbolId id, Key key) {
    // The tables stay empty when the group file could not be read, so an index past the end means
    // nothing was found.
    if (project >= table.size()) return nullptr;
    const std::vector<Entry>& entries = table[project];
    const auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                        [&](const Entry& entry, SymbolId wanted) { return entry.*key < wanted; });
    // The search stops at the first key not below id, which may be a later one: among keys 3 and
    // 7, looking for 5 lands on 7 and gives null.
    return found != entries.end() && (*found).*key == id ? &*found : nullptr;
}

}  // namespace

const ForeignType* GroupModel::ForeignTypeOf(std::uint32_t project, SymbolId symbol) const {
    return EntryOf(foreignTypes, project, symbol, &ForeignType::symbol);
}

const ForeignHandler* GroupModel::ForeignHandlerOf(std::uint32_t project, SymbolId handler) const {
    return EntryOf(foreignHandlers, project, handler, &ForeignHandler::handler);
}

GroupModel BuildGroupModel(FileSystem& fs, const std::string& groupPath, const ModelOptions& options) {
    GroupModel model;
    model.groupPath = groupPath;
    try {
        model.group = ParseGroupFile(ReadSourceText(fs, groupPath, options.reading.mostFileBytes));
    } catch (const RunTimeError& error) {
        model.problems.push_back({groupPath, ErrorText(error.Code())});
        return model;
    }
    const std::string directory(ParentOf(AbsolutePath(groupPath, fs.CurrentDirectory())));
    for (const std::string& member : model.group.projects) {
        const std::string memberPath = AbsolutePath(member, directory);
        if (std::string refused = options.reading.Refusal(member, fs.RealPath(memberPath)); !refused.empty()) {
            model.problems.push_back({member, std::move(refused)});
            continue;
        }
        ModelOptions memberOptions = options;
        memberOptions.reading = RulesFrom(fs, options.reading, memberPath);
        ProjectModel project = BuildProjectModel(fs, memberPath, memberOptions);
        // Taking front() relies on a project whose file was not read having at least one problem.
        if (!project.projectFileRead) {
            model.problems.push_back({member, project.problems.front().reason});
            continue;
        }
        // Skipped members leave no gap: if the second of three fails, the third gets index 1, so
        // indexes here do not match those of group.projects.
        model.projects.push_back(std::move(project));
    }
    LinkGroupMembers(model);
    return model;
}

}  // namespace pellorin::model
