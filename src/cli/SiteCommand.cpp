#include "cli/SiteCommand.h"

#include "cli/CommandLine.h"
#include "cli/InputChecks.h"
#include "cli/StopSignals.h"
#include "cli/TerminalDisplay.h"
#include "model/CodePage.h"
#include "model/TextDecoding.h"
#include "site/SiteSummary.h"
#include "site/SiteWriter.h"

namespace pellorin {

std::string CheckSiteArguments(FileSystem& fs, const Arguments& arguments, const std::string& project) {
    if (!arguments.codePage.empty() && !model::CanDecodeFrom(model::CodePageNamed(arguments.codePage).name)) {
        return "unknown code page " + arguments.codePage;
    }
    if (!arguments.sourceRoot.empty() && !fs.IsDirectory(arguments.sourceRoot)) {
        return "--root " + arguments.sourceRoot + ": not a folder";
    }
    return CheckSiteProject(fs, project);
}

int RunSiteCommand(const Arguments& arguments, FileSystem& fs, const std::string& project, const std::string& directory,
                   TerminalDisplay& display, std::FILE* err, bool keepModel) {
    site::SiteRequest request;
    request.project = project;
    request.outDir = directory;
    request.codePage = arguments.codePage;
    request.sourceRoot = arguments.sourceRoot;
    if (arguments.mostFileBytes > 0) request.mostFileBytes = arguments.mostFileBytes;
    request.workers = arguments.jobs;
    request.keepModelUntilExit = keepModel;
    request.force = arguments.force;
    request.stopRequested = [] { return StopSignals::Received() != 0; };
    const site::SiteOutcome outcome = site::WriteSite(fs, display, request);
    if (!outcome.started) {
        Say(err, "pellorin: " + outcome.refusal);
        return kRefused;
    }
    if (outcome.stopped) {
        std::fputs("\n", err);  // below the progress line
        Say(err, "pellorin: interrupted: the new site was not written, and " + directory + " is as it was");
        return EndByTheSignal();
    }
    display.MessageBox(site::SiteSummary(outcome, directory), "Completed", kInformation);
    if (outcome.Clean()) return kClean;
    display.ShowHeldBack();
    return kStepsFailed;
}

}  // namespace pellorin
