#include "gui/WindowThreadDisplay.h"

#include <QMetaObject>

namespace pellorin::gui {

template <class Call>
void WindowThreadDisplay::Post(Call&& call) {
    QMetaObject::invokeMethod(&owner_, std::forward<Call>(call), Qt::QueuedConnection);
}

void WindowThreadDisplay::SetText(Control control, std::string_view text) {
    Post([this, control, text = std::string(text)] { window_.SetText(control, text); });
}

void WindowThreadDisplay::SetProgress(int value) {
    Post([this, value] { window_.SetProgress(value); });
}

void WindowThreadDisplay::SetVisible(Control control, bool visible) {
    Post([this, control, visible] { window_.SetVisible(control, visible); });
}

void WindowThreadDisplay::SetFocus(Control control) {
    Post([this, control] { window_.SetFocus(control); });
}

void WindowThreadDisplay::SetBusy(bool busy) {
    Post([this, busy] { window_.SetBusy(busy); });
}

Button WindowThreadDisplay::MessageBox(std::string_view text, std::string_view title, int style) {
    Button answer = Button::Ok;
    QMetaObject::invokeMethod(
        &owner_, [&] { answer = window_.MessageBox(text, title, style); }, Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace pellorin::gui
