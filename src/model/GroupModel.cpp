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

const ForeignType* GroupModel::ForeignTypeOf(std::uint32_t project, SymbolId symbol) const {
    if (project >= foreignTypes.size()) return nullptr;
    const std::vector<ForeignType>& types = foreignTypes[project];
    const auto found = std::lower_bound(types.begin(), types.end(), symbol,
                                        [](const ForeignType& type, SymbolId id) { return type.symbol < id; });
    return found != types.end() && found->symbol == symbol ? &*found : nullptr;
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
        if (!project.projectFileRead) {
            model.problems.push_back({member, project.problems.front().reason});
            continue;
        }
        model.projects.push_back(std::move(project));
    }
    LinkGroupMembers(model);
    return model;
}

}  // namespace pellorin::model
