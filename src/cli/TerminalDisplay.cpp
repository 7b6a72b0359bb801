#include "cli/TerminalDisplay.h"

namespace pellorin {

std::string ShownText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
        } else {
            // A name from a project could otherwise move the cursor, clear the screen or retitle
            // the terminal.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown;
}

std::string TerminalLines(std::string_view text) {
    std::string lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\r', start);
        lines += ShownText(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        lines += '\n';
        start = end + 1;
    }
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
        std::fprintf(out_, "%s\n", ShownText(text).c_str());
        std::fflush(out_);
        break;
    case Control::txtMessage:
        status_ = ShownText(text);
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
        std::fprintf(err_, "%s: %s\n", ShownText(title).c_str(), lines.c_str());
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
