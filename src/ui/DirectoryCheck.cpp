#include "ui/DirectoryCheck.h"

#include <optional>

#include "platform/RunTimeError.h"
#include "ui/OutputProposal.h"

namespace pellorin {

namespace {

constexpr const char* kTitle = "Output Directory";

// The outcome of one file operation: none, or the error it raised.
template <class Operation>
std::optional<ErrorCode> Attempt(Operation&& operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const RunTimeError& error) {
        return error.Code();
    }
}

}  // namespace

DirectoryCheckResult CheckOutputDirectory(const ConversionContext& ctx, FileSystem& fs, Display& display,
                                          const std::string& directoryText) {
    const auto changed = Attempt([&] { fs.ChangeDirectory(directoryText); });
    if (!changed) return DirectoryCheckResult::Exists;
    if (*changed != ErrorCode::PathNotFound) return DirectoryCheckResult::Unchecked;

    if (display.MessageBox("Directory does not exist, do you want to create it ?", kTitle, kQuestionYesNo) ==
        Button::Yes) {
        const auto made = Attempt([&] { fs.MakeDirectory(directoryText); });
        if (made && *made == ErrorCode::PathNotFound) {
            display.MessageBox("Cannot create dir, please reenter correct directory name", kTitle, kExclamation);
            display.SetFocus(Control::txtOutDir);
            return DirectoryCheckResult::CannotMake;
        }
        return DirectoryCheckResult::Made;
    }
    // Without a project picked there is no folder to propose, and the box keeps its text.
    if (const std::string beside = FolderBesideProject(ctx.ProjectDir + ctx.ProjectFileName, '/'); !beside.empty()) {
        display.SetText(Control::txtOutDir, beside);
    }
    display.SetFocus(Control::txtOutDir);
    return DirectoryCheckResult::Declined;
}

}  // namespace pellorin
