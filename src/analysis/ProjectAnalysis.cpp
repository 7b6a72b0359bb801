#include "analysis/ProjectAnalysis.h"

namespace pellorin::analysis {

ProjectAnalysis AnalyseProject(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    ProjectAnalysis analysis;
    analysis.model = &model;
    // Each part reads the model only and takes it file by file on the workers, then joins what
    // the files gave in file order: no part on its own holds up the rest.
    analysis.calls = CallGraph::Build(model, forEach);
    analysis.fileUses = FileUsesOf(model, forEach);
    analysis.fileUseIndex = FileUseIndex(analysis.fileUses, model.files.size());
    analysis.formGraph = FormGraphOf(model, forEach);
    analysis.metrics = MetricsOf(model, forEach);
    analysis.liveness = LivenessOf(model, forEach);
    analysis.implementations = InverseIndex::Build(model.symbols, &model::Symbol::implements);
    return analysis;
}

}  // namespace pellorin::analysis
