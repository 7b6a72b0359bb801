#pragma once

#include <vector>

#include "analysis/CallGraph.h"
#include "analysis/FileUses.h"
#include "analysis/FormGraph.h"
#include "analysis/InverseIndex.h"
#include "analysis/Liveness.h"
#include "analysis/Metrics.h"
#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

// What the site shows of a project beyond its code: who calls what, which files use which, what
// is dead, how the forms lead into each other, and how big and complex the code is. It reads the
// model and refers to it by its symbol and file ids; the model must outlive it.
struct ProjectAnalysis {
    const model::ProjectModel* model = nullptr;
    CallGraph calls;
    InverseIndex implementations;  // of Symbol::implements
    std::vector<FileUse> fileUses;
    FileUseIndex fileUseIndex;  // of fileUses
    std::vector<Liveness> liveness;  // by symbol id
    FormGraph formGraph;
    ProjectMetrics metrics;
};

// The parts take the model file by file through `forEach`.
ProjectAnalysis AnalyseProject(const model::ProjectModel& model, const model::ForEachIndex& forEach = model::ForEachInOrder);

}  // namespace pellorin::analysis
