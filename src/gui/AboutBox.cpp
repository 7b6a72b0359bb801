#include "gui/AboutBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/Twips.h"
#include "ui/WindowPlacement.h"

namespace pellorin::gui {

namespace {

void CentredLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlaceInTwips(*label, left, top, width, 255);
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("About Pellorin");
    // A fixed border and no control box: the OK button is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(SansSerif(true));
    SetBackground(*this, kGrey);
    setFixedSize(TwipsToPixels(*this, 5280), TwipsToPixels(*this, 3525));
    setModal(true);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    PlaceInTwips(*frame, 120, 30, 5055, 3375);
    CentredLabel(frame, "Label1", "Pellorin converts Microsoft Visual Basic ", 120, 360, 4815);
    CentredLabel(frame, "Label4", "(version 3 and 4) code to HTML code", 240, 600, 4575);
    CentredLabel(frame, "Label2", "Version 1.0", 240, 840, 4455);
    auto* ok = new QPushButton("OK", frame);
    ok->setObjectName("Command1");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QPalette palette = ok->palette();
    palette.setColor(QPalette::Button, VbColour(kLightCyan));
    ok->setPalette(palette);
    ok->setAutoFillBackground(true);
    PlaceInTwips(*ok, 2145, 2880, 855, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Escape would close the box behind its button's back.
void AboutBox::reject() {}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceOnScreen(*this, frameGeometry().size(), CentreAboutBox);
}

}  // namespace pellorin::gui
