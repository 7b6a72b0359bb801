#pragma once

#include <QDialog>

namespace pellorin::gui {

// frmAbout: what the program is, closed only by its OK button.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace pellorin::gui
