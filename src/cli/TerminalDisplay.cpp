#include "cli/TerminalDisplay.h"

#include <algorithm>
#include <cstdio>

#include "platform/Utf8Text.h"

namespace pellorin {

namespace {

constexpr std::chrono::milliseconds kRedrawInterval{100};

}  // namespace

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

void Say(std::FILE* stream, const std::string& text) {
    std::fprintf(stream, "%s\n", ShownText(text).c_str());
    std::fflush(stream);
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

std::string ProgressLine(std::string_view status, int progress, int columns) {
    char digits[16];
    std::snprintf(digits, sizeof digits, " %3d%%", progress);
    const std::string percent = digits;
    // One column stays free: a terminal that wraps at its last column would start a new line.
    const std::size_t room = static_cast<std::size_t>(std::max(columns - 1, 0));
    if (percent.size() >= room) return percent.substr(percent.size() - std::min(room, percent.size()));
    const std::size_t forText = room - percent.size();
    if (CharacterCount(status) <= forText) return std::string(status) + percent;
    if (forText <= 3) return std::string(FirstCharacters(status, forText)) + percent;
    return std::string(FirstCharacters(status, forText - 3)) + "..." + percent;
}

TerminalDisplay::TerminalDisplay(std::FILE* out, std::FILE* err, TerminalOptions options)
    : out_(out), err_(err), options_(std::move(options)) {}

TerminalDisplay::~TerminalDisplay() { ClearStatus(); }

void TerminalDisplay::Print(std::string_view text) {
    if (options_.quiet) {
        heldBack_.append(text).append("\n");
        return;
    }
    ClearStatus();
    std::fprintf(out_, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(out_);
}

void TerminalDisplay::ShowHeldBack() {
    std::fputs(heldBack_.c_str(), out_);
    std::fflush(out_);
    heldBack_.clear();
}

void TerminalDisplay::SetText(Control control, std::string_view text) {
    switch (control) {
    case Control::Text1:
    case Control::Text2:
        if (!options_.quiet) Print(ShownText(text));
        break;
    case Control::txtMessage:
        status_ = ShownText(text);
        DrawStatus(false);
        break;
    default: break;
    }
}

void TerminalDisplay::SetProgress(int value) {
    if (value == progress_) return;
    progress_ = value;
    DrawStatus(false);
}

Button TerminalDisplay::MessageBox(std::string_view text, std::string_view, int style) {
    if (style == kInformation) {
        // The run is over: its line stays, at the end.
        if (statusShown_) {
            progress_ = 100;
            DrawStatus(true);
            std::fputs("\n", err_);
            statusShown_ = false;
        }
        Print(TerminalLines(text));
    } else if (style != kStop) {
        ClearStatus();
        std::fprintf(err_, "pellorin: %s\n", TerminalLines(text).c_str());
        std::fflush(err_);
    }
    return style == kQuestionYesNo ? Button::Yes : Button::Ok;
}

void TerminalDisplay::DrawStatus(bool now) {
    if (!options_.showProgress || status_.empty()) return;
    const auto time = options_.now();
    if (!now && statusShown_ && time - drawn_ < kRedrawInterval) return;
    drawn_ = time;
    std::fprintf(err_, "\r\033[K%s", ProgressLine(status_, progress_, options_.columns).c_str());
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
