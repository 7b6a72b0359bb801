#pragma once

#include <QMetaObject>
#include <QObject>
#include <string>

#include "platform/Display.h"

namespace pellorin::gui {

// The display of a run on another thread: every call is carried out on the thread of `owner`
// (the window), in the order made; a message box waits there for its answer.
class WindowThreadDisplay : public Display {
public:
    WindowThreadDisplay(QObject& owner, Display& window) : owner_(owner), window_(window) {}

    void SetText(Control control, std::string_view text) override {
        Post([this, control, text = std::string(text)] { window_.SetText(control, text); });
    }
    void SetProgress(int value) override {
        Post([this, value] { window_.SetProgress(value); });
    }
    void SetVisible(Control control, bool visible) override {
        Post([this, control, visible] { window_.SetVisible(control, visible); });
    }
    void SetFocus(Control control) override {
        Post([this, control] { window_.SetFocus(control); });
    }
    void SetBusy(bool busy) override {
        Post([this, busy] { window_.SetBusy(busy); });
    }
    Button MessageBox(std::string_view text, std::string_view title, int style) override;
    void ProcessEvents() override {}

private:
    template <class Call>
    void Post(Call&& call) {
        QMetaObject::invokeMethod(&owner_, std::forward<Call>(call), Qt::QueuedConnection);
    }

    QObject& owner_;
    Display& window_;
};

}  // namespace pellorin::gui
