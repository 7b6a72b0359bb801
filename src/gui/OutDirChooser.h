#pragma once

#include <QDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace pellorin::gui {

// frmOutDir: a directory list whose path fills the text box, and OK, which makes the box's
// text the chosen output directory. There is no drive list: the directory list reaches every
// directory from the root.
class OutDirChooser : public QDialog {
    Q_OBJECT

public:
    OutDirChooser(QWidget* parent, const QString& currentDirectory, QString& chosenOutDir);

    // The path of the directory list; setting it fires its change, as picking it would.
    QString Path() const { return path_; }
    void SetPath(const QString& path);

    QLineEdit* Text1;
    QTreeView* Dir1;
    QPushButton* cmdOk;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFileSystemModel model_;
    QString path_;
    QString& chosenOutDir_;
};

}  // namespace pellorin::gui
