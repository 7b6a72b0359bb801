#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

namespace pellorin::gui {

// Places and sizes of the window are kept in twips, 1/1440 inch, and turned into pixels with
// the screen's logical resolution: 15 twips a pixel at 96 dpi.
int TwipsToPixels(const QWidget& widget, int twips);
int PixelsToTwips(const QWidget& widget, int pixels);
QRect TwipsRect(const QWidget& widget, int left, int top, int width, int height);
void PlaceInTwips(QWidget& widget, int left, int top, int width, int height);

// The Visual Basic colours, given as &H00BBGGRR&.
inline QColor VbColour(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline constexpr unsigned kGrey = 0x00C0C0C0;
inline constexpr unsigned kLightCyan = 0x00FFFF80;

// "MS Sans Serif" 8.25 point, or the nearest sans font where it is missing.
QFont SansSerif(bool bold);

void SetBackground(QWidget& widget, unsigned bgr);

// Moves a window to a place given in twips on its screen, worked out by `place` from the
// screen's size and the window's own, both in twips.
template <class Place>
void PlaceOnScreen(QWidget& window, QSize windowPixels, Place&& place);

QRect ScreenOf(const QWidget& window);

template <class Place>
void PlaceOnScreen(QWidget& window, QSize windowPixels, Place&& place) {
    const QRect screen = ScreenOf(window);
    const auto at = place(PixelsToTwips(window, screen.width()), PixelsToTwips(window, screen.height()),
                          PixelsToTwips(window, windowPixels.width()), PixelsToTwips(window, windowPixels.height()));
    window.move(screen.x() + TwipsToPixels(window, static_cast<int>(at.left)),
                screen.y() + TwipsToPixels(window, static_cast<int>(at.top)));
}

}  // namespace pellorin::gui
