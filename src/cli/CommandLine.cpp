#include "cli/CommandLine.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "cli/InputChecks.h"
#include "cli/InterruptNotice.h"
#include "cli/StopSignals.h"
#include "cli/SiteCommand.h"
#include "cli/TerminalDisplay.h"
#include "driver/ConversionRun.h"
#include "model/CodePage.h"
#include "model/ProjectModel.h"
#include "platform/Clock.h"
#include "platform/PathText.h"
#include "ui/Browse.h"

namespace pellorin {

namespace {

constexpr const char* kUsage =
    "usage: pellorin [--jobs N] [--relative-links] [--charset NAME|auto] [--quiet] PROJECT OUTDIR\n"
    "       pellorin --site [--codepage NAME] [--root DIR] [--max-file-size SIZE] [--force]\n"
    "                       [--jobs N] [--quiet] PROJECT OUTDIR\n";

constexpr const char* kHelp =
    "usage: pellorin [--jobs N] [--relative-links] [--charset NAME|auto] [--quiet] PROJECT OUTDIR\n"
    "       pellorin --site [--codepage NAME] [--root DIR] [--max-file-size SIZE] [--force]\n"
    "                       [--jobs N] [--quiet] PROJECT OUTDIR\n"
    "\n"
    "Converts a Visual Basic 3 (.MAK) or Visual Basic 4 (.VBP) project into cross-linked HTML\n"
    "pages in OUTDIR: a listing page for every form and module, a layout page for every form,\n"
    "the global references page x1.htm, the called-by page x2.htm and the index page 0.htm.\n"
    "OUTDIR is made when it is missing (one level).\n"
    "\n"
    "With --site it writes the project site instead: every file of a Visual Basic 3 to 6 project\n"
    "(.MAK, .VBP, or a .VBG group of projects) read the way the compiler reads it, one page of\n"
    "coloured code per source file with every use linked to its definition, a drawn preview of\n"
    "every form, the index, the symbol index with every use of every name, a search box, and\n"
    "xref.json for tools. The site is UTF-8 with relative links only: it can be moved, zipped or\n"
    "served by any web server. Open OUTDIR/index.html.\n"
    "\n"
    "An option's value follows it or an equals sign: --jobs 4 or --jobs=4. -- ends the options.\n"
    "\n"
    "  --jobs N          work on N files side by side (default: one for each CPU this process\n"
    "                    may run on, within its CPU quota; 1: one after the other); the pages\n"
    "                    are the same whatever N is\n"
    "  --relative-links  every link relative to its page, so that the pages can be moved,\n"
    "                    zipped or served by a web server\n"
    "  --charset NAME    every page declares that character set (auto: the project's own,\n"
    "                    as detected); the bytes of the source pass through unchanged\n"
    "  --quiet           nothing on success; what failed or was left out is still listed\n"
    "  --site            write the project site\n"
    "  --codepage NAME   with --site: decode files that are not UTF-8 from this code page (any\n"
    "                    name iconv knows: windows-1252, shift_jis, gbk ...); by default it is\n"
    "                    detected from the project's files, else windows-1252\n"
    "  --root DIR        with --site: the folder every file the project names must lie below,\n"
    "                    its links followed (default: the nearest folder above the project file\n"
    "                    that holds .git, .hg, .svn or .bzr, else the project file's own)\n"
    "  --max-file-size SIZE  with --site: a file larger than SIZE bytes (K, M, G: binary\n"
    "                    multiples) is reported and not read (default: 256M)\n"
    "  --force           with --site: replace OUTDIR even when it holds files that are not a\n"
    "                    site (without it such a directory is refused)\n"
    "  -h, --help        this help\n"
    "  --version         the version\n"
    "\n"
    "Exit status: 0 when every file was converted, 1 when a step failed or content was left\n"
    "out (both are listed after the completion message), 2 when the input was refused.\n"
    "\n"
    "The site is written beside OUTDIR and takes its place only when complete: a failure, a\n"
    "full disk or SIGINT/SIGTERM (exit status 130/143) leave OUTDIR as it was.\n"
    "\n"
    "SOURCE_DATE_EPOCH, when set, gives the time written into the pages (UTC).\n";

constexpr const char* kTryHelp = "Try 'pellorin --help' for more information.\n";

// A table of the default pages was full: the site has no such tables.
constexpr const char* kSiteHint = "pellorin: --site converts the whole project, without these limits";

}  // namespace

int RunCommandLine(int argc, char** argv, FileSystem& fs, std::FILE* out, std::FILE* err, bool showProgress,
                   int columns, Teardown teardown) {
    std::string problem;
    const std::optional<Arguments> arguments = ParseArguments({argv + 1, argv + argc}, problem);
    if (!arguments) {
        Say(err, "pellorin: " + problem);
        std::fputs(kUsage, err);
        std::fputs(kTryHelp, err);
        return kRefused;
    }
    if (arguments->help) {
        std::fputs(kHelp, out);
        return kClean;
    }
    if (arguments->version) {
        std::fputs("pellorin 1.0\n", out);
        return kClean;
    }
    if (arguments->project.empty() || arguments->outDir.empty()) {
        Say(err, std::string("pellorin: the ") + (arguments->project.empty() ? "project" : "output directory") +
                     " is empty");
        return kRefused;
    }

    const std::string project = AbsolutePath(arguments->project, fs.CurrentDirectory());
    const std::string directory = AbsolutePath(arguments->outDir, fs.CurrentDirectory());
    // The project is checked first, so that a refused project leaves nothing behind.
    const std::string refusedProject =
        arguments->site ? CheckSiteArguments(fs, *arguments, project) : CheckProject(fs, project);
    if (!refusedProject.empty()) {
        Say(err, "pellorin: " + refusedProject);
        return kRefused;
    }
    bool made = false;
    if (std::string refused = PrepareOutputDirectory(fs, directory, made); !refused.empty()) {
        Say(err, "pellorin: " + refused);
        return kRefused;
    }
    // The pages are written in place; a site takes the directory's place only when complete, so
    // that a stop leaves what was there.
    std::optional<StopSignals> stopsTheSite;
    if (arguments->site) {
        stopsTheSite.emplace();
    } else {
        SayOnInterrupt("the pages in " + directory + " are incomplete");
    }
    if (made && !arguments->quiet) Say(err, "created output directory " + directory);
    TerminalDisplay display(out, err, {showProgress && !arguments->quiet, arguments->quiet, columns});
    if (arguments->site) {
        return RunSiteCommand(*arguments, fs, project, directory, display, err, teardown == Teardown::AllButTheModel);
    }

    SystemClock runClock;
    const std::unique_ptr<Clock> pageClock = SignatureClock();
    Host host{fs, display, *pageClock, runClock, PosixNaming()};
    ConversionContext ctx;
    ctx.Initialise();
    ApplyChosenProject(ctx, display, project, '/');

    RunOptions options;
    options.failuresShown = std::numeric_limits<std::size_t>::max();
    options.workers = arguments->jobs;
    options.relativeLinks = arguments->relativeLinks;
    options.charset = arguments->charset == "auto" ? model::WebCharsetOf(model::DetectProjectCodePage(fs, project))
                                                   : arguments->charset;
    const RunOutcome outcome = Convert(ctx, host, project, directory, options);
    if (!outcome.started) return kRefused;
    if (outcome.Clean()) return kClean;
    display.ShowHeldBack();
    if (!outcome.log.LeftOut().empty()) Say(err, kSiteHint);
    return kStepsFailed;
}

}  // namespace pellorin
