#include "gui/Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <cmath>

namespace pellorin::gui {

int TwipsToPixels(const QWidget& widget, int twips) {
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / 1440.0));
}

int PixelsToTwips(const QWidget& widget, int pixels) {
    return static_cast<int>(std::lround(pixels * 1440.0 / widget.logicalDpiX()));
}

QRect TwipsRect(const QWidget& widget, int left, int top, int width, int height) {
    return {TwipsToPixels(widget, left), TwipsToPixels(widget, top), TwipsToPixels(widget, width),
            TwipsToPixels(widget, height)};
}

void PlaceInTwips(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(TwipsRect(widget, left, top, width, height));
}

QFont SansSerif(bool bold) {
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

void SetBackground(QWidget& widget, unsigned bgr) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, VbColour(bgr));
    palette.setColor(QPalette::Button, VbColour(bgr));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QRect ScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    return screen->geometry();
}

}  // namespace pellorin::gui
