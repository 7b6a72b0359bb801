#include "driver/FileConversions.h"

#include <memory>
#include <vector>

#include "driver/ConvertSourceFile.h"
#include "platform/BufferedDisplay.h"
#include "platform/VbString.h"
#include "platform/WorkerPool.h"
#include "run/LinkPieces.h"

namespace pellorin {

namespace {

struct FileJob {
    bool form;
    int index;
};

// What converting one file leaves for the run.
struct FileOutcome {
    StepLog log;
    FileRecords records;
    BufferedDisplay display;
};

// A listing name with a directory part is written in that sub-directory of the output
// directory, made here when missing; another file may make it at the same moment. With the
// output directory itself missing nothing is made: the pages then fail to open, and that is
// reported.
void MakeListingDirectories(Host& host, const std::string& outDir, const std::string& base) {
    if (!host.fs.IsDirectory(outDir)) return;
    for (size_t at = base.find('\\'); at != std::string::npos; at = base.find('\\', at + 1)) {
        const std::string directory = host.naming.FilePath(outDir + vb::LCase(base.substr(0, at)));
        if (host.fs.IsDirectory(directory)) continue;
        try {
            host.fs.MakeDirectory(directory);
        } catch (const RunTimeError&) {
            if (!host.fs.IsDirectory(directory)) throw;
        }
    }
}

// The steps of one file, in a context the file may use as its own.
void ConvertFile(ConversionContext& ctx, Host& host, const ProjectNames& names, const FileJob& job,
                 FileOutcome& outcome) {
    const std::string& entry = job.form ? ctx.FormTable[job.index][1] : ctx.ModuleTable[job.index];
    const auto output = [&](const std::string& name) { return host.naming.FilePath(ctx.OutDir + name); };
    ctx.FileKind = job.form ? "FRM" : "MOD";
    ctx.FileIndex = static_cast<std::int16_t>(job.index);
    ctx.SourcePath = ctx.ProjectDir + entry;
    // Reading the project has reported why this file could not be read.
    if (job.form ? ctx.FormUnreadable[job.index] : ctx.ModuleUnreadable[job.index]) return;
    if (job.form) {
        // Without a base name the form's pages would be written over another form's.
        if (entry.size() < 4) {
            outcome.log.Add({entry, "not converted: the file name is too short to name its pages"});
            return;
        }
        ctx.SourceBase = ctx.FormListingBase[job.index];
        ctx.TempPath = output(ListingTemp(ctx.SourceBase));
        ctx.PagePath = output(ListingPage(ctx.SourceBase));
        // A form whose listing cannot have its directory cannot be converted.
        if (!outcome.log.Run([&] { MakeListingDirectories(host, ctx.OutDir, ctx.SourceBase); },
                             [&] { return entry + " (making its directory)"; })) {
            return;
        }
    } else {
        ctx.TempPath = output(ModuleTemp(job.index));
        ctx.PagePath = output(ModulePage(vb::Digits(job.index)));
    }
    outcome.log.Run([&] { ConvertSourceFile(ctx, host, outcome.log, names, outcome.records); },
                    [&] { return entry + " (" + ctx.PhaseText + ")"; });
}

}  // namespace

void ConvertProjectFiles(ConversionContext& ctx, Host& host, StepLog& log, const ProjectNames& names, int workers,
                         const std::function<void()>& between) {
    std::vector<FileJob> jobs;
    for (int f = 1; f <= ctx.FormCount; ++f) jobs.push_back({true, f});
    for (int m = 1; m <= ctx.ModuleCount; ++m) jobs.push_back({false, m});
    const std::size_t forms = static_cast<std::size_t>(ctx.FormCount);
    if (forms == 0) between();

    const bool sideBySide = workers > 1 && jobs.size() > 1;
    // Each worker copies the context for itself, on its own thread, when it first needs it; from
    // a snapshot, since the run's own context takes the files' records meanwhile.
    const std::unique_ptr<const ConversionContext> snapshot =
        sideBySide ? std::make_unique<const ConversionContext>(ctx) : nullptr;
    std::vector<std::unique_ptr<ConversionContext>> contexts(sideBySide ? static_cast<std::size_t>(workers) : 0);
    std::vector<FileOutcome> outcomes(jobs.size());

    const auto work = [&](std::size_t i, int worker) {
        FileOutcome& outcome = outcomes[i];
        if (!sideBySide) {
            ConvertFile(ctx, host, names, jobs[i], outcome);
            return;
        }
        std::unique_ptr<ConversionContext>& own = contexts[static_cast<std::size_t>(worker)];
        if (!own) own = std::make_unique<ConversionContext>(*snapshot);
        Host ownHost{host.fs, outcome.display, host.pageClock, host.runClock, host.naming};
        ConvertFile(*own, ownHost, names, jobs[i], outcome);
    };
    const auto merge = [&](std::size_t i) {
        FileOutcome& outcome = outcomes[i];
        if (sideBySide) {
            outcome.display.ShowOn(host.display);
            host.display.SetText(Control::txtMessage, "Converted " + vb::Digits(static_cast<long>(i + 1)) + " of " +
                                                          vb::Digits(static_cast<long>(jobs.size())) + " files");
            host.display.SetProgress(static_cast<int>((i + 1) * 100 / jobs.size()));
        }
        log.Append(outcome.log);
        outcome.records.ApplyTo(ctx, jobs[i].index, jobs[i].form);
        outcome = FileOutcome{};
        if (i + 1 == forms) between();
    };
    RunInOrder(sideBySide ? workers : 1, jobs.size(), work, merge);
}

}  // namespace pellorin
