// The analysis of the site against the model it reads, on generated projects: the default shape
// (60 forms, 10 modules of 2,000 lines) and one five times as big. The analysis may add at most
// half of the model's time; compare BM_Analyse and BM_DrawGraphs with BM_BuildModel. BM_TextIndex
// makes every file of the site's full-text index, on one thread, to set against BM_SitePages/1.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "GeneratedProjects.h"
#include "analysis/Drawing.h"
#include "analysis/GraphDrawings.h"
#include "analysis/ProjectAnalysis.h"
#include "model/ProjectModel.h"
#include "platform/PosixFileSystem.h"
#include "site/data_files/TextIndex.h"
#include "site/skeleton/Site.h"

namespace pellorin {
namespace {

struct Generated {
    std::string file;
    model::ProjectModel model;
};

const Generated& ProjectOf(std::int64_t scale) {
    static std::map<std::int64_t, std::unique_ptr<Generated>> projects;
    std::unique_ptr<Generated>& project = projects[scale];
    if (!project) {
        project = std::make_unique<Generated>();
        project->file = bench::GeneratedProjectOf(static_cast<int>(scale)).file;
        PosixFileSystem disk;
        project->model = model::BuildProjectModel(disk, project->file);
    }
    return *project;
}

void Count(benchmark::State& state, const Generated& project) {
    std::int64_t bytes = 0;
    for (const model::SourceFile& file : project.model.files) bytes += static_cast<std::int64_t>(file.source.Text().ByteCount());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = static_cast<double>(project.model.files.size());
    std::size_t references = 0;
    for (const model::SourceFile& file : project.model.files) references += file.references.size();
    state.counters["references"] = static_cast<double>(references);
}

void BM_BuildModel(benchmark::State& state) {
    const Generated& project = ProjectOf(state.range(0));
    for (auto _ : state) {
        PosixFileSystem disk;
        benchmark::DoNotOptimize(model::BuildProjectModel(disk, project.file));
    }
    Count(state, project);
}

void BM_Analyse(benchmark::State& state) {
    const Generated& project = ProjectOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(analysis::AnalyseProject(project.model));
    Count(state, project);
}

void BM_DrawGraphs(benchmark::State& state) {
    const Generated& project = ProjectOf(state.range(0));
    const analysis::ProjectAnalysis analysis = analysis::AnalyseProject(project.model);
    const analysis::DrawingLinks links{[](model::SymbolId id) { return "f" + std::to_string(id) + ".html"; },
                                       [](const analysis::UseSite& site) { return "c.html#L" + std::to_string(site.line); }};
    for (auto _ : state) {
        benchmark::DoNotOptimize(analysis::DrawSvg(analysis::FormGraphDrawing(project.model, analysis.formGraph, links)));
        benchmark::DoNotOptimize(analysis::DrawSvg(analysis::DependencyDrawing(project.model, analysis.fileUses, links)));
    }
    Count(state, project);
}

void BM_TextIndex(benchmark::State& state) {
    const Generated& project = ProjectOf(state.range(0));
    const site::Site site(project.model, site::PageBudget{});
    std::string bytes;
    for (auto _ : state) {
        const site::TextIndex index(site, 0, model::ForEachInOrder);
        bytes.clear();
        index.AppendManifest(bytes);
        for (std::size_t n = 0; n < index.BlockCount(); ++n) index.AppendBlock(bytes, n);
        for (std::size_t n = 0; n < index.ShardCount(); ++n) index.AppendShard(bytes, n);
        benchmark::DoNotOptimize(bytes.data());
    }
    Count(state, project);
    state.counters["index bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(BM_BuildModel)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analyse)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGraphs)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextIndex)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellorin
