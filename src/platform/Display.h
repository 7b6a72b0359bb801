#pragma once

#include <string_view>

namespace pellorin {

// The controls of the main window that the engine drives.
enum class Control { txtProjectName, txtOutDir, Text1, Text2, txtMessage, ProgressBar, cmdConvert, cmdExit, cmdAbout };

enum class Button { Ok, Yes, No };

// Message box styles: the icon, and Yes/No where 4 is added.
enum MessageStyle { kStop = 16, kExclamation = 48, kQuestionYesNo = 52, kInformation = 64 };

// What the engine sees of the window: the window implements it, and so do the command line
// and the tests.
class Display {
public:
    virtual ~Display() = default;
    virtual void SetText(Control control, std::string_view text) = 0;
    virtual void SetProgress(int value) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual void SetFocus(Control control) = 0;
    virtual void SetBusy(bool busy) = 0;  // the hourglass
    virtual Button MessageBox(std::string_view text, std::string_view title, int style) = 0;
    virtual void ProcessEvents() = 0;
};

}  // namespace pellorin
