// Each phase of a site run on one worker, on the generated project and on two and four times
// as much of it: a phase whose time grows faster than the project does shows as a counter that
// more than doubles from one size to the next. Then the largest with 15 workers: a phase that
// gains little from them shows where the run is serial. The phases are told apart as the user
// sees them, by the status text the run shows.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "GeneratedProjects.h"
#include "platform/PosixFileSystem.h"
#include "site/SiteWriter.h"

namespace pellorin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array<const char*, 5> kPhases{"Reading", "Mapping", "Analysing", "Planning", "Writing"};

// Adds the time spent under each phase's status text; what follows the last text (freeing the
// model) counts as "Freeing".
class PhaseTimer : public Display {
public:
    void SetText(Control control, std::string_view text) override {
        if (control != Control::txtMessage) return;
        lastText_ = Clock::now();
        for (std::size_t p = 0; p < kPhases.size(); ++p) {
            if (text.starts_with(kPhases[p]) && p != phase_) Switch(p);
        }
    }
    void SetProgress(int) override {}
    void SetVisible(Control, bool) override {}
    void SetFocus(Control) override {}
    void SetBusy(bool) override {}
    Button MessageBox(std::string_view, std::string_view, int) override { return Button::Ok; }
    void ProcessEvents() override {}

    void Start() {
        phase_ = kNone;
        since_ = Clock::now();
    }
    // The writing ends with the last file's status text; the rest is freeing.
    void Stop() {
        const Clock::time_point now = Clock::now();
        if (phase_ < seconds.size()) seconds[phase_] += std::chrono::duration<double>(lastText_ - since_).count();
        seconds[kFreeing] += std::chrono::duration<double>(now - lastText_).count();
        phase_ = kNone;
    }

    static constexpr std::size_t kFreeing = kPhases.size();
    std::array<double, kPhases.size() + 1> seconds{};

private:
    static constexpr std::size_t kNone = kPhases.size() + 1;
    void Switch(std::size_t phase) {
        const Clock::time_point now = Clock::now();
        if (phase_ < seconds.size()) seconds[phase_] += std::chrono::duration<double>(now - since_).count();
        phase_ = phase;
        since_ = now;
    }
    std::size_t phase_ = kNone;
    Clock::time_point since_;
    Clock::time_point lastText_;
};

void BM_SitePhases(benchmark::State& state) {
    const bench::GeneratedProject& project = bench::GeneratedProjectOf(static_cast<int>(state.range(0)));
    const std::string out = project.dir.Path() + "/phases";
    std::filesystem::create_directories(out);
    PhaseTimer timer;
    for (auto _ : state) {
        PosixFileSystem disk;
        site::SiteRequest request;
        request.project = project.file;
        request.outDir = out;
        request.workers = static_cast<int>(state.range(1));
        timer.Start();
        const site::SiteOutcome outcome = site::WriteSite(disk, timer, request);
        timer.Stop();
        if (!outcome.Clean()) state.SkipWithError("the site run failed");
    }
    for (std::size_t p = 0; p < kPhases.size(); ++p) {
        state.counters[kPhases[p]] = benchmark::Counter(timer.seconds[p] * 1000, benchmark::Counter::kAvgIterations);
    }
    state.counters["Freeing"] = benchmark::Counter(timer.seconds[PhaseTimer::kFreeing] * 1000, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * project.bytes);
}

// {scale, workers}: the doubling on one worker, then the largest with every worker.
BENCHMARK(BM_SitePhases)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({4, 1})
    ->Args({4, 15})
    ->ArgNames({"scale", "workers"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pellorin
