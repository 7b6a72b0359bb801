#include "gui/WindowThreadDisplay.h"

namespace pellorin::gui {

Button WindowThreadDisplay::MessageBox(std::string_view text, std::string_view title, int style) {
    Button answer = Button::Ok;
    QMetaObject::invokeMethod(
        &owner_, [&] { answer = window_.MessageBox(text, title, style); }, Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace pellorin::gui
