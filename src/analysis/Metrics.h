#pragma once

#include <cstdint>
#include <vector>

#include "analysis/Complexity.h"
#include "model/ForEachIndex.h"
#include "model/ProjectModel.h"

namespace pellorin::analysis {

// Lines by what they hold. A line of code with a comment after it is a line of code; the lines
// of the designer header are counted apart.
struct LineCounts {
    std::uint32_t code = 0;
    std::uint32_t comment = 0;
    std::uint32_t blank = 0;
    std::uint32_t designer = 0;

    void Add(model::LineKind kind);
    LineCounts& operator+=(const LineCounts& other);
};

// One procedure block: a Sub, a Function, or one of a property's Get, Let and Set.
struct ProcedureMetrics {
    model::SymbolId symbol;
    std::uint32_t firstLine;
    std::uint32_t lastLine;
    LineCounts lines;
    ComplexityFigures figures;
};

struct FileMetrics {
    LineCounts lines;
    std::vector<ProcedureMetrics> procedures;  // in file order
    std::uint32_t complexity = 0;              // the sum over its procedures
};

struct ProjectMetrics {
    std::vector<FileMetrics> files;  // by file id
    LineCounts lines;
    std::uint32_t procedures = 0;
    std::uint32_t complexity = 0;  // the sum over every procedure
    model::SymbolId mostComplex = model::kNoSymbol;  // the first of the most complex procedures
    std::uint32_t highestComplexity = 0;
    std::uint32_t deepestNesting = 0;
    // By symbol id: a procedure's figures, the highest of its blocks (a property's Get, Let and
    // Set); {0, 0} for a symbol without a body.
    std::vector<ComplexityFigures> bySymbol;
};

FileMetrics MetricsOf(const model::SourceFile& file);
// Each file's figures worked out through `forEach`, on its own, then the project's from them.
ProjectMetrics MetricsOf(const model::ProjectModel& model, const model::ForEachIndex& forEach = model::ForEachInOrder);

}  // namespace pellorin::analysis
