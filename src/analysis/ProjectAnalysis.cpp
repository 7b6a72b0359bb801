#include "analysis/ProjectAnalysis.h"

namespace pellorin::analysis {

ProjectAnalysis AnalyseProject(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    ProjectAnalysis analysis;
    analysis.model = &model;
    // Each reads the model only, so they run side by side.
    forEach(4, [&](std::size_t part) {
        switch (part) {
        case 0: analysis.calls = CallGraph::Build(model); break;
        case 1:
            analysis.fileUses = FileUsesOf(model);
            analysis.fileUseIndex = FileUseIndex(analysis.fileUses, model.files.size());
            break;
        case 2: analysis.liveness = LivenessOf(model); break;
        default: analysis.formGraph = FormGraphOf(model); break;
        }
    });
    analysis.metrics = MetricsOf(model, forEach);
    return analysis;
}

}  // namespace pellorin::analysis
