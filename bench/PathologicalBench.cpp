// The site of inputs made to stretch it, at doubling sizes: the time and the output of each shape
// grow in proportion to its input (the fit of each family is O(N)), and the output stays within
// twelve times the input and 20 MB.
#include <benchmark/benchmark.h>

#include "platform/MemoryFileSystem.h"
#include "platform/SilentDisplay.h"
#include "site/SiteWriter.h"
#include "support/PathologicalProject.h"

namespace pellorin {
namespace {

using testing::Pathology;

void SiteOf(benchmark::State& state, Pathology pathology) {
    const testing::GeneratedProject project =
        testing::MakePathologicalProject(pathology, static_cast<int>(state.range(0)), "/vb");
    std::size_t outputBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MemoryFileSystem fs;
        for (const auto& [path, text] : project.files) fs.AddFile(path, text);
        fs.AddDirectory("/site");
        state.ResumeTiming();
        SilentDisplay display;
        site::SiteRequest request;
        request.project = project.projectFile;
        request.outDir = "/site";
        request.workers = 1;
        const site::SiteOutcome outcome = site::WriteSite(fs, display, request);
        if (!outcome.Clean()) state.SkipWithError("the site had failures");
        outputBytes = outcome.bytes;
    }
    state.SetComplexityN(static_cast<std::int64_t>(project.Bytes()));
    state.counters["in_KB"] = static_cast<double>(project.Bytes()) / 1e3;
    state.counters["out_KB"] = static_cast<double>(outputBytes) / 1e3;
    state.counters["out_per_in"] = static_cast<double>(outputBytes) / static_cast<double>(project.Bytes());
    state.counters["within_bound"] = outputBytes <= 12 * project.Bytes() + 20'000'000 ? 1 : 0;
}

#define PELLORIN_PATHOLOGY(shape, first, last)                                                                    \
    void BM_Site##shape(benchmark::State& state) { SiteOf(state, Pathology::shape); }                            \
    BENCHMARK(BM_Site##shape)->RangeMultiplier(2)->Range(first, last)->Unit(benchmark::kMillisecond)->Complexity( \
        benchmark::oN)

PELLORIN_PATHOLOGY(LongDeclarationLine, 1000, 8000);
PELLORIN_PATHOLOGY(LongLineOfUses, 2500, 20000);
PELLORIN_PATHOLOGY(BigModule, 200, 1600);
PELLORIN_PATHOLOGY(ManyHandlers, 1000, 8000);
PELLORIN_PATHOLOGY(ManyProcedures, 2500, 20000);
PELLORIN_PATHOLOGY(DeepBegin, 12500, 100000);
PELLORIN_PATHOLOGY(DeepIf, 2500, 20000);

}  // namespace
}  // namespace pellorin
