#include "cli/SiteCommand.h"

#include "cli/CommandLine.h"
#include "cli/InputChecks.h"
#include "cli/TerminalDisplay.h"
#include "model/CodePage.h"
#include "model/TextDecoding.h"
#include "site/SiteWriter.h"

namespace pellorin {

namespace {

void Say(std::FILE* stream, const std::string& text) {
    std::fprintf(stream, "%s\n", ShownText(text).c_str());
    std::fflush(stream);
}

std::string Summary(const site::SiteOutcome& outcome, const std::string& directory) {
    std::string text = "Site written: " + std::to_string(outcome.pages) + " files, " +
                       std::to_string((outcome.bytes + 1023) / 1024) + " KB\rOpen " + directory + "/index.html";
    const auto& failures = outcome.log.Failures();
    if (!failures.empty()) {
        text += "\r\r" + std::to_string(failures.size()) + (failures.size() == 1 ? " step failed:" : " steps failed:");
        for (const StepFailure& failure : failures) text += "\r" + failure.where + ": " + failure.reason;
    }
    return text;
}

}  // namespace

std::string CheckSiteArguments(FileSystem& fs, const Arguments& arguments, const std::string& project) {
    if (!arguments.codePage.empty() && !model::CanDecodeFrom(model::CodePageNamed(arguments.codePage).name)) {
        return "unknown code page " + arguments.codePage;
    }
    if (!arguments.sourceRoot.empty() && !fs.IsDirectory(arguments.sourceRoot)) {
        return "pellorin: --root " + arguments.sourceRoot + ": not a folder";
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
    const site::SiteOutcome outcome = site::WriteSite(fs, display, request);
    if (!outcome.started) {
        Say(err, "pellorin: " + outcome.refusal);
        return kRefused;
    }
    display.MessageBox(Summary(outcome, directory), "Completed", kInformation);
    if (outcome.Clean()) return kClean;
    display.ShowHeldBack();
    return kStepsFailed;
}

}  // namespace pellorin
