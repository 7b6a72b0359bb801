#include "gui/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace pellorin::gui {

Button QtDialogs::Message(QWidget* parent, const QString& text, const QString& title, int style) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (style & ~4) {
    case kStop: box.setIcon(QMessageBox::Critical); break;
    case kExclamation: box.setIcon(QMessageBox::Warning); break;
    case kInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    if (style == kQuestionYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Button::Yes : Button::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Button::Ok;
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

}  // namespace pellorin::gui
