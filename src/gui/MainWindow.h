#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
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

    // The project named, as if chosen with Browse (a file given on the command line).
    void ChooseProject(const QString& path);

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
    QRadioButton* optDefaultPages;
    QRadioButton* optProjectSite;
    QPushButton* cmdOpenInBrowser;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    QWidget* Widget(Control control) const;
    void Browse();
    void Convert();
    // The default pages, as the command line writes them; the page to open, or empty.
    std::string ConvertToPages(const std::string& project, const std::string& directory);
    // The project site, written on a thread of its own while the window shows its progress.
    std::string ConvertToSite(const std::string& project, const std::string& directory);
    void ShowRunning(bool running);
    void OpenInBrowser();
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
    bool siteRunning_ = false;
    std::string lastPage_;  // the first page of the last run
    // What widens with the window and what moves with its right edge, at the window's first size.
    struct Anchored {
        QWidget* widget;
        QRect place;
        bool widens;
    };
    std::vector<Anchored> anchored_;
    int firstWidth_ = 0;
};

}  // namespace pellorin::gui
