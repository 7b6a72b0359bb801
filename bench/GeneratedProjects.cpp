#include "GeneratedProjects.h"

#include <filesystem>
#include <map>
#include <memory>

#include "support/SyntheticProject.h"

namespace pellorin::bench {

const GeneratedProject& GeneratedProjectOf(int scale) {
    static std::map<int, std::unique_ptr<GeneratedProject>> projects;
    std::unique_ptr<GeneratedProject>& project = projects[scale];
    if (!project) {
        project = std::make_unique<GeneratedProject>();
        testing::SyntheticShape shape;
        shape.forms *= scale;
        shape.modules *= scale;
        project->directory = project->dir.Path() + "/vb";
        project->file = testing::WriteSyntheticProject(project->directory, shape);
        project->files = shape.forms + shape.modules;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(project->directory)) {
            if (entry.is_regular_file()) project->bytes += static_cast<std::int64_t>(entry.file_size());
        }
    }
    return *project;
}

}  // namespace pellorin::bench
