#include "analysis/Metrics.h"

#include <algorithm>

namespace pellorin::analysis {

void LineCounts::Add(model::LineKind kind) {
    switch (kind) {
    case model::LineKind::Code: ++code; break;
    case model::LineKind::Comment: ++comment; break;
    case model::LineKind::Blank: ++blank; break;
    case model::LineKind::Designer: ++designer; break;
    }
}

LineCounts& LineCounts::operator+=(const LineCounts& other) {
    code += other.code;
    comment += other.comment;
    blank += other.blank;
    designer += other.designer;
    return *this;
}

FileMetrics MetricsOf(const model::SourceFile& file) {
    FileMetrics metrics;
    const model::LexedSource& source = file.source;
    for (std::size_t line = 1; line <= source.LineCount(); ++line) metrics.lines.Add(source.KindOf(line));
    const std::vector<ComplexityFigures> figures = ComplexityOf(file);
    for (std::size_t n = 0; n < file.procedures.size(); ++n) {
        const model::ProcedureBlock& block = file.procedures[n];
        ProcedureMetrics& procedure = metrics.procedures.emplace_back(
            ProcedureMetrics{block.symbol, block.firstLine, block.lastLine, {}, figures[n]});
        for (std::uint32_t line = block.firstLine; line <= block.lastLine; ++line) procedure.lines.Add(source.KindOf(line));
        metrics.complexity += figures[n].complexity;
    }
    return metrics;
}

namespace {

// The project's figures from those of each of its files, by file id.
ProjectMetrics ProjectMetricsOf(const model::ProjectModel& model, std::vector<FileMetrics> files) {
    ProjectMetrics metrics;
    metrics.files = std::move(files);
    metrics.bySymbol.assign(model.symbols.size(), ComplexityFigures{0, 0});
    for (const FileMetrics& file : metrics.files) {
        metrics.lines += file.lines;
        metrics.procedures += static_cast<std::uint32_t>(file.procedures.size());
        metrics.complexity += file.complexity;
        for (const ProcedureMetrics& procedure : file.procedures) {
            const ComplexityFigures& figures = procedure.figures;
            if (figures.complexity > metrics.highestComplexity) {
                metrics.highestComplexity = figures.complexity;
                metrics.mostComplex = procedure.symbol;
            }
            metrics.deepestNesting = std::max(metrics.deepestNesting, figures.nesting);
            ComplexityFigures& symbol = metrics.bySymbol[procedure.symbol];
            symbol.complexity = std::max(symbol.complexity, figures.complexity);
            symbol.nesting = std::max(symbol.nesting, figures.nesting);
        }
    }
    return metrics;
}

}  // namespace

ProjectMetrics MetricsOf(const model::ProjectModel& model, const model::ForEachIndex& forEach) {
    std::vector<FileMetrics> files(model.files.size());
    forEach(model.files.size(), [&](std::size_t n) { files[n] = MetricsOf(model.files[n]); });
    return ProjectMetricsOf(model, std::move(files));
}


}  // namespace pellorin::analysis
