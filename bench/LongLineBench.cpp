// The memory one very long line takes: a module holding a single line of 50 MB, of plain text and
// of "<" (which escapes to three times its length), converted in a child process whose peak
// resident size is reported with the line's length.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

constexpr long kLineBytes = 50L * 1000 * 1000;

void LongLine(benchmark::State& state, char filler) {
    testing::TempDirectory dir;
    std::ofstream(dir.Path() + "/Long.bas", std::ios::binary) << "x = \"" << std::string(kLineBytes, filler) << "\"\r\n";
    std::ofstream(dir.Path() + "/Long.vbp", std::ios::binary) << "Module=Long; Long.bas\r\n";
    long peakKb = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            std::string program = "pellorin", project = dir.Path() + "/Long.vbp", out = dir.Path() + "/out";
            char* argv[] = {program.data(), project.data(), out.data(), nullptr};
            std::FILE* sink = std::fopen("/dev/null", "w");
            PosixFileSystem disk;
            _exit(RunCommandLine(3, argv, disk, sink, sink, false));
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the conversion failed");
        peakKb = usage.ru_maxrss;
    }
    state.counters["line_MB"] = static_cast<double>(kLineBytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peakKb) * 1024 / 1e6;
    state.counters["peak_per_line"] = static_cast<double>(peakKb) * 1024 / static_cast<double>(kLineBytes);
}

void BM_LongLineOfText(benchmark::State& state) { LongLine(state, 'a'); }
void BM_LongLineOfMarkup(benchmark::State& state) { LongLine(state, '<'); }

BENCHMARK(BM_LongLineOfText)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLineOfMarkup)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellorin
