// Whole conversions of a generated project of 60 forms and 10 modules of 2,000 lines each,
// from the project file to the last page on the real disk, with one worker and with every core:
// the default pages, and the project site. Then the site of the largest generated project (four
// times as big) with 1 to 15 workers, against the floor: the same files read and the same
// files written, of the same sizes, with nothing worked out. Each conversion runs in a child
// process, whose peak resident size is reported beside the time. The projects and their output
// lie in the temporary directory: with TMPDIR=/dev/shm they are in memory, and what is measured
// is the work of the processors rather than the speed of a disk.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "Floor.h"
#include "GeneratedProjects.h"
#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"

namespace pellorin {
namespace {

constexpr int kLargestScale = 4;

std::string OutOf(const bench::GeneratedProject& project, const std::vector<std::string>& options) {
    return project.dir.Path() + (options.empty() ? "/out" : "/out" + options.front());
}

// `pellorin --jobs JOBS OPTIONS... PROJECT OUT`: its exit status.
int RunOnce(const bench::GeneratedProject& project, const std::vector<std::string>& options, int jobs) {
    std::vector<std::string> words{"pellorin", "--jobs", std::to_string(jobs)};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(project.file);
    words.push_back(OutOf(project, options));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    std::FILE* sink = std::fopen("/dev/null", "w");
    PosixFileSystem disk;
    const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), disk, sink, sink, false);
    std::fclose(sink);
    return status;
}

// RunOnce in a child process: whether it succeeded, and its peak resident size in kB.
bool RunInChild(const bench::GeneratedProject& project, const std::vector<std::string>& options, int jobs,
                long& peakKb) {
    const pid_t child = fork();
    if (child == 0) _exit(RunOnce(project, options, jobs));
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return false;
    peakKb = std::max(peakKb, usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Convert(benchmark::State& state, int scale, const std::vector<std::string>& options) {
    const bench::GeneratedProject& project = bench::GeneratedProjectOf(scale);
    long peakKb = 0;
    for (auto _ : state) {
        if (!RunInChild(project, options, static_cast<int>(state.range(0)), peakKb)) {
            state.SkipWithError("the conversion failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * project.bytes);
    state.counters["files"] = project.files;
    state.counters["peak_MB"] = static_cast<double>(peakKb) * 1024 / 1e6;
}

void BM_DefaultPages(benchmark::State& state) { Convert(state, 1, {}); }

const int kCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

const std::vector<std::string> kSite{"--site", "--quiet"};

void BM_SitePages(benchmark::State& state) { Convert(state, 1, kSite); }

void BM_LargestSite(benchmark::State& state) { Convert(state, kLargestScale, kSite); }

// The floor of BM_LargestSite: what it reads and writes, with the same number of workers.
void BM_LargestSiteFloor(benchmark::State& state) {
    const bench::GeneratedProject& project = bench::GeneratedProjectOf(kLargestScale);
    const std::string site = OutOf(project, kSite);
    if (!std::filesystem::exists(site + "/index.html") && RunOnce(project, kSite, kCores) != 0) {
        state.SkipWithError("the site measured against could not be written");
        return;
    }
    const std::vector<bench::WrittenFile> files = bench::FilesBeneath(site);
    const std::string out = project.dir.Path() + "/floor";
    std::filesystem::create_directories(out);
    for (auto _ : state) bench::WriteFloor(project.directory, files, out, static_cast<int>(state.range(0)));
    state.SetBytesProcessed(state.iterations() * project.bytes);
    state.counters["files"] = project.files;
}

BENCHMARK(BM_DefaultPages)->Arg(1)->Arg(2)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SitePages)->Arg(1)->Arg(2)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestSite)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestSiteFloor)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pellorin
