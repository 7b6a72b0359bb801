#include "support/RecordingDisplay.h"

namespace pellorin::testing {

const char* ControlName(Control control) {
    switch (control) {
    case Control::txtProjectName: return "txtProjectName";
    case Control::txtOutDir: return "txtOutDir";
    case Control::Text1: return "Text1";
    case Control::Text2: return "Text2";
    case Control::txtMessage: return "txtMessage";
    case Control::ProgressBar: return "ProgressBar";
    case Control::cmdConvert: return "cmdConvert";
    case Control::cmdExit: return "cmdExit";
    case Control::cmdAbout: return "cmdAbout";
    }
    return "?";
}

void RecordingDisplay::SetText(Control control, std::string_view text) {
    events.push_back(std::string("text ") + ControlName(control) + " " + std::string(text));
    switch (control) {
    case Control::Text1: text1 = text; break;
    case Control::Text2: text2 = text; break;
    case Control::txtMessage: status = text; break;
    case Control::txtOutDir: outDirText = text; break;
    case Control::txtProjectName: projectText = text; break;
    default: break;
    }
}

void RecordingDisplay::SetProgress(int value) { progress.push_back(value); }

void RecordingDisplay::SetVisible(Control control, bool visible) {
    events.push_back(std::string(visible ? "show " : "hide ") + ControlName(control));
}

void RecordingDisplay::SetFocus(Control control) {
    focus = control;
    events.push_back(std::string("focus ") + ControlName(control));
}

void RecordingDisplay::SetBusy(bool busy) { events.push_back(busy ? "hourglass" : "pointer"); }

Button RecordingDisplay::MessageBox(std::string_view text, std::string_view title, int style) {
    boxes.push_back({std::string(text), std::string(title), style});
    events.push_back("box " + std::string(title) + ": " + std::string(text));
    if (!answers.empty()) {
        const Button answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return style == kQuestionYesNo ? Button::Yes : Button::Ok;
}

void RecordingDisplay::ProcessEvents() {
    ++eventPasses;
    events.push_back("events");
}

}  // namespace pellorin::testing
