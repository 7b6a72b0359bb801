#include "gui/Dialogs.h"

#include <QFileDialog>
#include <QProcess>

namespace pellorin::gui {

MessageBoxLook LookOf(int style) {
    const QMessageBox::StandardButtons buttons =
        (style & 4) != 0 ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok);
    switch (style & ~4) {
    case kStop: return {QMessageBox::Critical, buttons};
    case kExclamation: return {QMessageBox::Warning, buttons};
    case kInformation: return {QMessageBox::Information, buttons};
    default: return {QMessageBox::NoIcon, buttons};
    }
}

Button QtDialogs::Message(QWidget* parent, const QString& text, const QString& title, int style) {
    const MessageBoxLook look = LookOf(style);
    QMessageBox box(look.icon, title, text, look.buttons, parent);
    switch (box.exec()) {
    case QMessageBox::Yes: return Button::Yes;
    case QMessageBox::No: return Button::No;
    default: return Button::Ok;
    }
}

std::optional<QString> QtDialogs::OpenProject(QWidget* parent, const QString& pattern) {
    // Project files written on Windows carry their extensions in either case.
    const QString patterns = QString(pattern).replace(';', ' ');
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QString("Visual Basic projects (%1 %2)").arg(patterns, patterns.toUpper()), "All files (*)"});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

void QtDialogs::OpenInBrowser(const QString& page) { QProcess::startDetached("xdg-open", {page}); }

}  // namespace pellorin::gui
