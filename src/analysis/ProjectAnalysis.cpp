#include "analysis/ProjectAnalysis.h"

namespace pellorin::analysis {

ProjectAnalysis AnalyseProject(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    ProjectAnalysis analysis;
    analysis.model = &model;
    // Each reads the model only, so they run side by side: the three that read all of it first, as
    // they take longest, and each file's figures meanwhile.
    constexpr std::size_t kWholeModel = 3;
    std::vector<FileMetrics> files(model.files.size());
    forEach(kWholeModel + model.files.size(), [&](std::size_t part) {
        switch (part) {
        case 0: analysis.calls = CallGraph::Build(model); break;
        case 1:
            analysis.fileUses = FileUsesOf(model);
            analysis.fileUseIndex = FileUseIndex(analysis.fileUses, model.files.size());
            break;
        case 2: analysis.formGraph = FormGraphOf(model); break;
        default: files[part - kWholeModel] = MetricsOf(model.files[part - kWholeModel]); break;
        }
    });
    analysis.metrics = MetricsOf(model, std::move(files));
    // The longest of them on its own would hold up the rest: it gathers each file's uses side by side.
    analysis.liveness = LivenessOf(model, forEach);
    analysis.implementations = Implementations::Build(model);
    return analysis;
}

}  // namespace pellorin::analysis
