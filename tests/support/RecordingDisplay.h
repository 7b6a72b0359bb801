#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Display.h"

namespace pellorin::testing {

// A display that writes down everything the engine shows, as text lines, and answers the
// message boxes from a queue (OK, or Yes for a Yes/No box, when the queue is empty).
class RecordingDisplay : public Display {
public:
    struct Box {
        std::string text;
        std::string title;
        int style;
    };

    void SetText(Control control, std::string_view text) override;
    void SetProgress(int value) override;
    void SetVisible(Control control, bool visible) override;
    void SetFocus(Control control) override;
    void SetBusy(bool busy) override;
    Button MessageBox(std::string_view text, std::string_view title, int style) override;
    void ProcessEvents() override;

    std::vector<std::string> events;  // "text Text1 ...", "show ProgressBar", "box Title: text", ...
    std::vector<Box> boxes;
    std::vector<int> progress;
    std::deque<Button> answers;
    std::string text1, text2, status, outDirText, projectText;
    Control focus = Control::txtProjectName;
    int eventPasses = 0;
};

const char* ControlName(Control control);

}  // namespace pellorin::testing
