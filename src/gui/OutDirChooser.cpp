#include "gui/OutDirChooser.h"

#include <QGroupBox>
#include <QHeaderView>

#include "gui/Twips.h"
#include "ui/WindowPlacement.h"

namespace pellorin::gui {

OutDirChooser::OutDirChooser(QWidget* parent, const QString& currentDirectory, QString& chosenOutDir)
    : QDialog(parent), chosenOutDir_(chosenOutDir) {
    setObjectName("frmOutDir");
    setWindowTitle("Output Directory");
    setFont(SansSerif(true));
    SetBackground(*this, kGrey);
    setFixedSize(TwipsToPixels(*this, 3480), TwipsToPixels(*this, 3270));

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setFont(SansSerif(false));
    PlaceInTwips(*Text1, 120, 120, 3255, 285);
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    PlaceInTwips(*frame, 120, 360, 3255, 2295);

    model_.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_.setRootPath("/");
    Dir1 = new QTreeView(frame);
    Dir1->setObjectName("Dir1");
    Dir1->setModel(&model_);
    for (int column = 1; column < model_.columnCount(); ++column) Dir1->hideColumn(column);
    Dir1->header()->hide();
    PlaceInTwips(*Dir1, 120, 600, 3015, 1605);
    // Opening a directory (a double click, or Enter) changes the list's path; moving the
    // highlight does not.
    connect(Dir1, &QTreeView::activated, this, [this](const QModelIndex& index) { SetPath(model_.filePath(index)); });

    cmdOk = new QPushButton("&Ok", this);
    cmdOk->setObjectName("cmdOk");
    PlaceInTwips(*cmdOk, 2520, 2760, 855, 375);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        chosenOutDir_ = Text1->text();
        accept();
    });

    setTabOrder(Dir1, cmdOk);
    setTabOrder(cmdOk, Text1);
    SetPath(currentDirectory);
    Dir1->setFocus();
}

void OutDirChooser::SetPath(const QString& path) {
    path_ = path;
    Text1->setText(path);
    const QModelIndex index = model_.index(path);
    if (!index.isValid()) return;
    Dir1->setCurrentIndex(index);
    Dir1->expand(index);
    Dir1->scrollTo(index);
}

void OutDirChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceOnScreen(*this, frameGeometry().size(), CentreForm);
}

}  // namespace pellorin::gui
