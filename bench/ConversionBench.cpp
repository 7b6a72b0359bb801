// Whole conversions of a generated project of 60 forms and 10 modules of 2,000 lines each,
// from the project file to the last page on the real disk, with one worker and with every core:
// the default pages, and the project site.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"
#include "support/SyntheticProject.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;

struct Project {
    testing::TempDirectory dir;
    std::string file;
    std::int64_t bytes = 0;

    Project() {
        file = testing::WriteSyntheticProject(dir.Path() + "/vb");
        for (const auto& entry : fs::recursive_directory_iterator(dir.Path() + "/vb")) {
            if (entry.is_regular_file()) bytes += static_cast<std::int64_t>(entry.file_size());
        }
    }
};

const Project& TheProject() {
    static const Project project;
    return project;
}

void Convert(benchmark::State& state, const std::vector<std::string>& options) {
    const Project& project = TheProject();
    const std::string out = project.dir.Path() + (options.empty() ? "/out" : "/out" + options.front());
    const std::string jobs = std::to_string(state.range(0));
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::vector<std::string> words{"pellorin", "--jobs", jobs};
        words.insert(words.end(), options.begin(), options.end());
        words.push_back(project.file);
        words.push_back(out);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        PosixFileSystem disk;
        const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), disk, sink, sink, false);
        if (status != 0) state.SkipWithError("the conversion failed");
    }
    std::fclose(sink);
    state.SetBytesProcessed(state.iterations() * project.bytes);
    state.counters["files"] = 70;
}

void BM_DefaultPages(benchmark::State& state) { Convert(state, {}); }

const int kCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

void BM_SitePages(benchmark::State& state) { Convert(state, {"--site", "--quiet"}); }

BENCHMARK(BM_DefaultPages)->Arg(1)->Arg(2)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SitePages)->Arg(1)->Arg(2)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pellorin
