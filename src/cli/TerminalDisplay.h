#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/Display.h"

namespace pellorin {

// How the command line shows a run on a terminal.
struct TerminalOptions {
    bool showProgress = false;  // standard error is a terminal
    bool quiet = false;         // nothing on success
    int columns = 80;           // the terminal's width
    // The time, for drawing the progress line at most ten times a second.
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

// The window's display on a terminal: the count lines and the completion message on standard
// output; the capacity message boxes, repeated for every entry a table refuses, are left to the
// completion message, which counts them table by table; every other message box goes to standard
// error as "pellorin: TEXT", answered with OK or Yes. The status text and progress share one
// line that fits the terminal and ends at 100%. Quiet, it leaves out the count lines and holds
// the completion message back until the run is known not to be clean.
class TerminalDisplay : public Display {
public:
    TerminalDisplay(std::FILE* out, std::FILE* err, TerminalOptions options);
    ~TerminalDisplay() override;

    void SetText(Control control, std::string_view text) override;
    void SetProgress(int value) override;
    void SetVisible(Control, bool) override {}
    void SetFocus(Control) override {}
    void SetBusy(bool) override {}
    Button MessageBox(std::string_view text, std::string_view title, int style) override;
    void ProcessEvents() override {}

    // What quiet held back, once the run turns out not to be clean.
    void ShowHeldBack();

private:
    void Print(std::string_view text);
    void DrawStatus(bool now);
    void ClearStatus();

    std::FILE* out_;
    std::FILE* err_;
    TerminalOptions options_;
    std::string status_;
    int progress_ = 0;
    bool statusShown_ = false;
    std::chrono::steady_clock::time_point drawn_{};
    std::string heldBack_;
};

// Carriage returns, which separate the parts of a message, as line feeds.
std::string TerminalLines(std::string_view text);

// `text` with every control character written as "\x1b", so that it shows as text.
std::string ShownText(std::string_view text);

// `text` as shown text and a line feed on `stream`, at once.
void Say(std::FILE* stream, const std::string& text);

// "TEXT NNN%" cut to fit in `columns` (counted in characters of UTF-8), ending in "..." when cut.
std::string ProgressLine(std::string_view status, int progress, int columns);

}  // namespace pellorin
