#include "cli/TerminalDisplay.h"

namespace pellorin {

std::string TerminalLines(std::string_view text) {
    std::string lines(text);
    for (char& c : lines) {
        if (c == '\r') c = '\n';
    }
    return lines;
}

TerminalDisplay::TerminalDisplay(std::FILE* out, std::FILE* err, bool showProgress, bool quiet)
    : out_(out), err_(err), showProgress_(showProgress), quiet_(quiet) {}

TerminalDisplay::~TerminalDisplay() { ClearStatus(); }

void TerminalDisplay::SetText(Control control, std::string_view text) {
    switch (control) {
    case Control::Text1:
    case Control::Text2:
        if (quiet_) break;
        ClearStatus();
        std::fprintf(out_, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(out_);
        break;
    case Control::txtMessage:
        status_ = text;
        DrawStatus();
        break;
    default: break;
    }
}

void TerminalDisplay::SetProgress(int value) {
    if (value == progress_) return;
    progress_ = value;
    DrawStatus();
}

Button TerminalDisplay::MessageBox(std::string_view text, std::string_view title, int style) {
    ClearStatus();
    const std::string lines = TerminalLines(text);
    if (style == kInformation) {
        std::fprintf(out_, "%s\n", lines.c_str());
        std::fflush(out_);
    } else {
        std::fprintf(err_, "%.*s: %s\n", static_cast<int>(title.size()), title.data(), lines.c_str());
        std::fflush(err_);
    }
    return style == kQuestionYesNo ? Button::Yes : Button::Ok;
}

void TerminalDisplay::DrawStatus() {
    if (!showProgress_ || status_.empty()) return;
    std::fprintf(err_, "\r\033[K%s %3d%%", status_.c_str(), progress_);
    std::fflush(err_);
    statusShown_ = true;
}

void TerminalDisplay::ClearStatus() {
    if (!statusShown_) return;
    std::fprintf(err_, "\r\033[K");
    std::fflush(err_);
    statusShown_ = false;
}

}  // namespace pellorin
