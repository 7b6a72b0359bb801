#pragma once

#include "platform/Display.h"

namespace pellorin {

// A display that shows nothing and answers every question with OK or Yes: for runs that no one
// watches, such as benchmarks and fuzzing.
class SilentDisplay : public Display {
public:
    void SetText(Control, std::string_view) override {}
    void SetProgress(int) override {}
    void SetVisible(Control, bool) override {}
    void SetFocus(Control) override {}
    void SetBusy(bool) override {}
    Button MessageBox(std::string_view, std::string_view, int style) override {
        return style == kQuestionYesNo ? Button::Yes : Button::Ok;
    }
    void ProcessEvents() override {}
};

}  // namespace pellorin
