#include "cli/CommandLine.h"

#include <memory>
#include <string>

#include "cli/TerminalDisplay.h"
#include "driver/ConversionRun.h"
#include "platform/Clock.h"
#include "platform/PathText.h"
#include "ui/Browse.h"
#include "ui/DirectoryCheck.h"

namespace pellorin {

namespace {

constexpr const char* kUsage = "usage: pellorin PROJECT OUTDIR\n";

constexpr const char* kHelp =
    "usage: pellorin PROJECT OUTDIR\n"
    "\n"
    "Converts a Visual Basic 3 (.MAK) or Visual Basic 4 (.VBP) project into cross-linked HTML\n"
    "pages in OUTDIR: a listing page for every form and module, a layout page for every form,\n"
    "the global references page x1.htm, the called-by page x2.htm and the index page 0.htm.\n"
    "OUTDIR is made when it is missing (one level).\n"
    "\n"
    "Exit status: 0 when every file was converted, 1 when a step failed (the failures are\n"
    "listed after the completion message), 2 when the input was refused.\n"
    "\n"
    "SOURCE_DATE_EPOCH, when set, gives the time written into the pages (UTC).\n";

}  // namespace

int RunCommandLine(int argc, char** argv, FileSystem& fs, std::FILE* out, std::FILE* err, bool showProgress) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(kHelp, out);
        return kClean;
    }
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::fputs("pellorin 1.0\n", out);
        return kClean;
    }
    if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-') {
        std::fputs(kUsage, err);
        return kRefused;
    }

    TerminalDisplay display(out, err, showProgress);
    SystemClock runClock;
    const std::unique_ptr<Clock> pageClock = SignatureClock();
    Host host{fs, display, *pageClock, runClock, PosixNaming()};
    ConversionContext ctx;
    ctx.Initialise();

    // An empty argument stays empty, so that the run's own checks refuse it.
    const auto absolute = [&](const char* path) { return *path == '\0' ? std::string() : AbsolutePath(path, fs.CurrentDirectory()); };
    const std::string project = absolute(argv[1]);
    if (!project.empty()) ApplyChosenProject(ctx, display, project, '/');
    const std::string directory = absolute(argv[2]);
    if (!directory.empty() && CheckOutputDirectory(ctx, fs, display, directory) == DirectoryCheckResult::CannotMake) {
        return kRefused;
    }

    const RunOutcome outcome = Convert(ctx, host, project, directory);
    if (!outcome.started) return kRefused;
    return outcome.failures.empty() ? kClean : kStepsFailed;
}

}  // namespace pellorin
