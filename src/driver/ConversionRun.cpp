#include "driver/ConversionRun.h"

#include "driver/FileConversions.h"
#include "driver/ListingNames.h"
#include "pages/CrossReferencePages.h"
#include "platform/VbString.h"
#include "platform/CpuCount.h"
#include "project/ReadProject.h"
#include "run/LinkPieces.h"

namespace pellorin {

namespace {

// An input check that fails shows its message, puts the focus on the box and ends the run.
void Refuse(Display& display, std::string_view text, std::string_view title, Control focus) {
    display.MessageBox(text, title, kExclamation);
    display.SetFocus(focus);
}

RunOutcome CheckFailed(Host& host, const std::string& text, std::string_view title, Control focus) {
    Refuse(host.display, text, title, focus);
    return {};
}

// The project file must exist; any other failure to open it is left to ReadProject.
bool ProjectMissing(Host& host, const std::string& projectText) {
    try {
        host.fs.OpenRead(projectText);
    } catch (const RunTimeError& error) {
        return error.Code() == ErrorCode::FileNotFound;
    }
    return false;
}

class Run {
public:
    Run(ConversionContext& ctx, Host& host) : ctx_(ctx), host_(host) {}

    void ConvertFiles(int workers) {
        const ProjectNames names(ctx_);
        ConvertProjectFiles(ctx_, host_, log_, names, workers, [&] { WriteTheCrossReferencePages(); });
    }

    void ReadTheProject() {
        ReadProject(ctx_, host_, log_);
        NameListingPages(ctx_, log_);
    }

    void WriteTheCrossReferencePages() {
        log_.Run([&] { WriteCrossReferencePages(ctx_, host_); },
                 [] { return std::string("writing the cross-reference pages"); });
    }

    // Every temporary file the run may have written, where it exists.
    void DeleteTemporaryFiles() {
        for (int f = 1; f <= ctx_.FormCount; ++f) {
            if (ctx_.FormTable[f][1].size() >= 4 && !ctx_.FormUnreadable[f]) {
                DeleteIfPresent(OutputPath(ListingTemp(ctx_.FormListingBase[f])));
            }
            DeleteIfPresent(OutputPath(FormTemp(f)));
        }
        for (int m = 1; m <= ctx_.ModuleCount; ++m) DeleteIfPresent(OutputPath(ModuleTemp(m)));
    }

    const StepLog& Log() const { return log_; }

private:
    std::string OutputPath(const std::string& name) const { return host_.naming.FilePath(ctx_.OutDir + name); }

    void DeleteIfPresent(const std::string& path) {
        if (!host_.fs.Exists(path)) return;
        log_.Run([&] { host_.fs.Delete(path); }, [] { return std::string("deleting the temporary files"); });
    }

    ConversionContext& ctx_;
    Host& host_;
    StepLog log_;
};

}  // namespace

std::string CompletionMessage(std::int64_t elapsedSeconds, const std::string& outDir, const StepLog& log,
                              std::size_t failuresShown) {
    std::string text = "Conversion completed !!\r\rElapsed time is " + ElapsedTime(elapsedSeconds) +
                       "\r\rPoint your browser to the file " + outDir + "0.htm to view your code";
    text += log.FailureText(failuresShown);
    for (const std::vector<std::string>* lines : {&log.LeftOut(), &log.Notes()}) {
        if (lines->empty()) continue;
        text += "\r";
        for (const std::string& line : *lines) text += "\r" + line;
    }
    return text;
}

bool NamesGiven(Display& display, const std::string& projectText, const std::string& directoryText) {
    if (projectText.empty()) {
        Refuse(display, "Please enter a valid project name", "Project Name", Control::txtProjectName);
    } else if (directoryText.empty()) {
        Refuse(display, "Please enter a valid directory name", "Output Directory", Control::txtOutDir);
    }
    return !projectText.empty() && !directoryText.empty();
}

RunOutcome Convert(ConversionContext& ctx, Host& host, const std::string& projectText,
                   const std::string& directoryText, const RunOptions& options) {
    const DateTime start = host.runClock.Now();
    if (!NamesGiven(host.display, projectText, directoryText)) return {};
    ctx.OutDir = directoryText + host.naming.separator;
    ctx.LinkPrefix = host.naming.LinkPrefixFor(ctx.OutDir);
    ctx.RelativeLinks = options.relativeLinks;
    ctx.Charset = options.charset;
    const std::string type = vb::UCase(projectText.size() > 3 ? projectText.substr(projectText.size() - 3) : projectText);
    if (type == "MAK") {
        ctx.ProjectVersion = 3;
    } else if (type == "VBP") {
        ctx.ProjectVersion = 4;
    } else {
        return CheckFailed(host, "Invalid project type, please reenter !", "Project Name", Control::txtProjectName);
    }
    if (ProjectMissing(host, projectText)) {
        return CheckFailed(host, "Project not found, please reenter !", "Project Name", Control::txtProjectName);
    }
    // Held to the end: another run into this directory would mix its pages with these.
    std::unique_ptr<OutputGuard> guard;
    try {
        guard = host.fs.GuardOutput(directoryText);
    } catch (const RunTimeError& error) {
        return CheckFailed(host, OutputDirectoryRefusal(error, directoryText), "Output Directory", Control::txtOutDir);
    }
    ctx.SourcePath = projectText;
    host.display.SetBusy(true);

    ctx.ClearReferences();
    Run run(ctx, host);
    run.ReadTheProject();
    for (Control shown : {Control::ProgressBar, Control::txtMessage, Control::Text1, Control::Text2}) {
        host.display.SetVisible(shown, true);
    }
    for (Control hidden : {Control::cmdConvert, Control::cmdExit, Control::cmdAbout}) {
        host.display.SetVisible(hidden, false);
    }
    run.ConvertFiles(options.workers < 1 ? CoreCount(host.fs) : options.workers);
    run.DeleteTemporaryFiles();

    host.display.SetVisible(Control::ProgressBar, false);
    host.display.SetVisible(Control::txtMessage, false);
    for (Control shown : {Control::cmdConvert, Control::cmdExit, Control::cmdAbout}) {
        host.display.SetVisible(shown, true);
    }
    host.display.SetVisible(Control::Text1, false);
    host.display.SetVisible(Control::Text2, false);
    host.display.SetFocus(Control::cmdExit);
    const DateTime end = host.runClock.Now();
    host.display.SetBusy(false);

    RunOutcome outcome{true, run.Log()};
    host.display.MessageBox(CompletionMessage(end.seconds - start.seconds, ctx.OutDir, outcome.log,
                                              options.failuresShown),
                            "Completed", kInformation);
    return outcome;
}

}  // namespace pellorin
