#include "analysis/ProjectAnalysis.h"

namespace pellorin::analysis {

ProjectAnalysis AnalyseProject(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    ProjectAnalysis analysis;
    analysis.model = &model;
    analysis.calls = CallGraph::Build(model);
    analysis.fileUses = FileUsesOf(model);
    analysis.liveness = LivenessOf(model);
    analysis.formGraph = FormGraphOf(model);
    analysis.metrics = MetricsOf(model, forEach);
    return analysis;
}

}  // namespace pellorin::analysis
