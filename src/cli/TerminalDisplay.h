#pragma once

#include <cstdio>
#include <string>

#include "platform/Display.h"

namespace pellorin {

// The window's display on a terminal: the count lines and the completion message on standard
// output, every other message box as "TITLE: TEXT" on standard error, answered with OK or Yes.
// The status text and progress of each pass share one updating line, when standard error is
// a terminal. Quiet, it leaves the count lines out.
class TerminalDisplay : public Display {
public:
    TerminalDisplay(std::FILE* out, std::FILE* err, bool showProgress, bool quiet = false);
    ~TerminalDisplay() override;

    void SetText(Control control, std::string_view text) override;
    void SetProgress(int value) override;
    void SetVisible(Control, bool) override {}
    void SetFocus(Control) override {}
    void SetBusy(bool) override {}
    Button MessageBox(std::string_view text, std::string_view title, int style) override;
    void ProcessEvents() override {}

private:
    void DrawStatus();
    void ClearStatus();

    std::FILE* out_;
    std::FILE* err_;
    bool showProgress_;
    bool quiet_;
    std::string status_;
    int progress_ = 0;
    bool statusShown_ = false;
};

// Carriage returns, which separate the parts of a message, as line feeds.
std::string TerminalLines(std::string_view text);

// `text` with every control character written as "\x1b", so that it shows as text.
std::string ShownText(std::string_view text);

}  // namespace pellorin
