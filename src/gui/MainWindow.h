#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "gui/Dialogs.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "run/ConversionContext.h"

namespace pellorin::gui {

// frmMain: the project and output directory boxes, the commands, and the display lines and
// progress bar that a conversion fills. It owns the conversion context and is the display
// the engine talks to.
class MainWindow : public QWidget, public Display {
    Q_OBJECT

public:
    MainWindow(FileSystem& fs, Clock& pageClock, Dialogs& dialogs);

    // Display
    void SetText(Control control, std::string_view text) override;
    void SetProgress(int value) override;
    void SetVisible(Control control, bool visible) override;
    void SetFocus(Control control) override;
    void SetBusy(bool busy) override;
    Button MessageBox(std::string_view text, std::string_view title, int style) override;
    void ProcessEvents() override;

    const ConversionContext& Context() const { return *ctx_; }
    const QString& ChosenOutDir() const { return chosenOutDir_; }

    QLineEdit* txtProjectName;
    QLineEdit* txtOutDir;
    QPushButton* cmdBrowse;
    QPushButton* cmdOutDir;
    QPushButton* cmdConvert;
    QPushButton* cmdExit;
    QPushButton* cmdAbout;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* txtMessage;
    QProgressBar* ProgressBar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    QWidget* Widget(Control control) const;
    void Browse();
    void Convert();
    void ChooseOutDir();
    void ShowAbout();
    void OutDirLostFocus();

    FileSystem& fs_;
    Clock& pageClock_;
    Dialogs& dialogs_;
    SystemClock runClock_;
    std::unique_ptr<ConversionContext> ctx_;
    QString chosenOutDir_;
    std::string browsedProject_;  // the path the last Browse put into txtProjectName
    bool checkingOutDir_ = false;
    bool centred_ = false;
};

}  // namespace pellorin::gui
