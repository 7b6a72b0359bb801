#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <optional>

#include "platform/Display.h"

namespace pellorin::gui {

// Everything the window asks the user through a dialog of its own, and the pages it hands to the
// desktop's browser. The window uses the real dialogs and browser; tests answer from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Button Message(QWidget* parent, const QString& text, const QString& title, int style) = 0;
    // dlgFileOpen: the chosen project file, or nothing when the dialog was cancelled.
    virtual std::optional<QString> OpenProject(QWidget* parent, const QString& pattern) = 0;
    // Shows `dialog` modally and returns once it has closed.
    virtual void RunModal(QDialog& dialog) = 0;
    // Opens the page (a path) in the user's browser.
    virtual void OpenInBrowser(const QString& page) = 0;
};

// The icon and buttons of a message box style: 16 stop, 48 exclamation, 64 information, each
// with OK; 52 exclamation with Yes and No.
struct MessageBoxLook {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};
MessageBoxLook LookOf(int style);

class QtDialogs : public Dialogs {
public:
    Button Message(QWidget* parent, const QString& text, const QString& title, int style) override;
    std::optional<QString> OpenProject(QWidget* parent, const QString& pattern) override;
    void RunModal(QDialog& dialog) override { dialog.exec(); }
    // xdg-open, which asks the desktop for the browser the user chose.
    void OpenInBrowser(const QString& page) override;
};

}  // namespace pellorin::gui
