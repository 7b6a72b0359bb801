#include "ui/DirectoryCheck.h"

#include <optional>

#include "platform/RunTimeError.h"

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
    // Without a project picked there is no directory to propose, and the box keeps its text.
    if (!ctx.ProjectDir.empty()) {
        display.SetText(Control::txtOutDir, std::string_view(ctx.ProjectDir).substr(0, ctx.ProjectDir.size() - 1));
    }
    display.SetFocus(Control::txtOutDir);
    return DirectoryCheckResult::Declined;
}

}  // namespace pellorin
