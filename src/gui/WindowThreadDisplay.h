#pragma once

#include <QObject>
#include <string>

#include "platform/Display.h"

namespace pellorin::gui {

// The display of a run on another thread: every call is carried out on the thread of `owner`
// (the window), in the order made; a message box waits there for its answer.
class WindowThreadDisplay : public Display {
public:
    WindowThreadDisplay(QObject& owner, Display& window) : owner_(owner), window_(window) {}

    void SetText(Control control, std::string_view text) override;
    void SetProgress(int value) override;
    void SetVisible(Control control, bool visible) override;
    void SetFocus(Control control) override;
    void SetBusy(bool busy) override;
    Button MessageBox(std::string_view text, std::string_view title, int style) override;
    void ProcessEvents() override {}

private:
    template <class Call>
    void Post(Call&& call);

    QObject& owner_;
    Display& window_;
};

}  // namespace pellorin::gui
