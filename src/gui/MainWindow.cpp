#include "gui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFocusEvent>
#include <thread>

#include "driver/ConversionRun.h"
#include "gui/AboutBox.h"
#include "gui/OutDirChooser.h"
#include "gui/Twips.h"
#include "gui/WindowThreadDisplay.h"
#include "site/SiteSummary.h"
#include "site/SiteWriter.h"
#include "ui/Browse.h"
#include "ui/DirectoryCheck.h"
#include "ui/OutputProposal.h"
#include "ui/WindowPlacement.h"

namespace pellorin::gui {

namespace {

// Paths are bytes to the engine and file names to Qt.
std::string Bytes(const QString& text) { return QFile::encodeName(text).toStdString(); }
QString Text(std::string_view bytes) { return QFile::decodeName(QByteArray(bytes.data(), static_cast<int>(bytes.size()))); }

QLineEdit* DisplayLine(QWidget* parent, const char* name, const QString& text) {
    auto* line = new QLineEdit(text, parent);
    line->setObjectName(name);
    line->setFrame(false);
    line->setReadOnly(true);
    line->setFocusPolicy(Qt::NoFocus);
    line->setFont(SansSerif(false));
    QPalette palette = line->palette();
    palette.setColor(QPalette::Base, VbColour(kGrey));
    line->setPalette(palette);
    line->hide();
    return line;
}

QLineEdit* InputBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(SansSerif(false));
    return box;
}

QPushButton* CommandButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QRadioButton* Choice(QWidget* parent, const char* name, const QString& caption) {
    auto* choice = new QRadioButton(caption, parent);
    choice->setObjectName(name);
    return choice;
}

}  // namespace

MainWindow::MainWindow(FileSystem& fs, Clock& pageClock, Dialogs& dialogs)
    : fs_(fs), pageClock_(pageClock), dialogs_(dialogs), ctx_(std::make_unique<ConversionContext>()) {
    setObjectName("frmMain");
    setWindowTitle("Pellorin");
    setFont(SansSerif(true));
    SetBackground(*this, kGrey);
    BuildControls();
    ctx_->Initialise();
}

void MainWindow::BuildControls() {
    // Wider, the path boxes grow with the window; its height stays.
    resize(TwipsToPixels(*this, 6090), TwipsToPixels(*this, 4215));
    setMinimumWidth(width());
    setFixedHeight(height());

    auto* frame1 = new QGroupBox("Files", this);
    frame1->setObjectName("Frame1");
    PlaceInTwips(*frame1, 120, 105, 5775, 1350);
    PlaceInTwips(*Caption(frame1, "Label1", "VB Project Name :"), 300, 315, 1890, 225);
    txtProjectName = InputBox(frame1, "txtProjectName");
    PlaceInTwips(*txtProjectName, 1980, 315, 3225, 300);
    cmdBrowse = CommandButton(frame1, "cmdBrowse", "...");
    PlaceInTwips(*cmdBrowse, 5280, 300, 285, 300);
    PlaceInTwips(*Caption(frame1, "Label2", "Output Directory :"), 255, 870, 1890, 225);
    txtOutDir = InputBox(frame1, "txtOutDir");
    PlaceInTwips(*txtOutDir, 1995, 840, 3225, 300);
    cmdOutDir = CommandButton(frame1, "cmdOutDir", "...");
    PlaceInTwips(*cmdOutDir, 5280, 840, 285, 300);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName("Frame2");
    PlaceInTwips(*frame2, 105, 1725, 5805, 1860);
    Text1 = DisplayLine(frame2, "Text1", "Text1");
    PlaceInTwips(*Text1, 120, 360, 5430, 375);
    Text2 = DisplayLine(frame2, "Text2", "Text2");
    PlaceInTwips(*Text2, 120, 600, 5355, 375);
    txtMessage = DisplayLine(frame2, "txtMessage", "");
    PlaceInTwips(*txtMessage, 200, 1080, 5370, 375);
    ProgressBar = new QProgressBar(frame2);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    PlaceInTwips(*ProgressBar, 200, 1440, 5370, 255);
    ProgressBar->hide();
    cmdOpenInBrowser = CommandButton(frame2, "cmdOpenInBrowser", "Open in &browser");
    PlaceInTwips(*cmdOpenInBrowser, 200, 1380, 1935, 345);
    cmdOpenInBrowser->hide();

    // What Convert writes: the default pages, or the project site.
    optDefaultPages = Choice(this, "optDefaultPages", "Default pages");
    PlaceInTwips(*optDefaultPages, 120, 3630, 1680, 255);
    optProjectSite = Choice(this, "optProjectSite", "Project site");
    PlaceInTwips(*optProjectSite, 120, 3870, 1680, 255);
    optDefaultPages->setChecked(true);
    optDefaultPages->setFocusPolicy(Qt::ClickFocus);
    optProjectSite->setFocusPolicy(Qt::ClickFocus);

    cmdAbout = CommandButton(this, "cmdAbout", "&About");
    PlaceInTwips(*cmdAbout, 1830, 3735, 1215, 345);
    cmdExit = CommandButton(this, "cmdExit", "&Exit");
    PlaceInTwips(*cmdExit, 3285, 3735, 1215, 345);
    cmdConvert = CommandButton(this, "cmdConvert", "&Convert");
    PlaceInTwips(*cmdConvert, 4695, 3720, 1215, 345);

    // Tab leads from the project box to the output box and on to Convert, Exit and About; the
    // two "..." buttons take the focus only when clicked.
    cmdBrowse->setFocusPolicy(Qt::ClickFocus);
    cmdOutDir->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(txtProjectName, txtOutDir);
    setTabOrder(txtOutDir, cmdConvert);
    setTabOrder(cmdConvert, cmdExit);
    setTabOrder(cmdExit, cmdAbout);
    txtProjectName->setFocus();

    txtOutDir->installEventFilter(this);
    connect(cmdBrowse, &QPushButton::clicked, this, &MainWindow::Browse);
    connect(cmdOutDir, &QPushButton::clicked, this, &MainWindow::ChooseOutDir);
    connect(cmdConvert, &QPushButton::clicked, this, &MainWindow::Convert);
    connect(cmdAbout, &QPushButton::clicked, this, &MainWindow::ShowAbout);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdOpenInBrowser, &QPushButton::clicked, this, &MainWindow::OpenInBrowser);

    firstWidth_ = width();
    for (QWidget* widens : std::initializer_list<QWidget*>{frame1, frame2, txtProjectName, txtOutDir, Text1, Text2,
                                                           txtMessage, ProgressBar}) {
        anchored_.push_back({widens, widens->geometry(), true});
    }
    for (QWidget* moves : std::initializer_list<QWidget*>{cmdBrowse, cmdOutDir, cmdAbout, cmdExit, cmdConvert}) {
        anchored_.push_back({moves, moves->geometry(), false});
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int wider = std::max(width() - firstWidth_, 0);
    for (const Anchored& anchored : anchored_) {
        const QRect place = anchored.place;
        anchored.widget->setGeometry(anchored.widens ? place.adjusted(0, 0, wider, 0) : place.translated(wider, 0));
    }
}

// The site is written on another thread, which the window must outlive.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (siteRunning_) {
        event->ignore();
    } else {
        QWidget::closeEvent(event);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    PlaceOnScreen(*this, frameGeometry().size(), CentreForm);
}

QWidget* MainWindow::Widget(Control control) const {
    switch (control) {
    case Control::txtProjectName: return txtProjectName;
    case Control::txtOutDir: return txtOutDir;
    case Control::Text1: return Text1;
    case Control::Text2: return Text2;
    case Control::txtMessage: return txtMessage;
    case Control::ProgressBar: return ProgressBar;
    case Control::cmdConvert: return cmdConvert;
    case Control::cmdExit: return cmdExit;
    case Control::cmdAbout: return cmdAbout;
    }
    return nullptr;
}

void MainWindow::SetText(Control control, std::string_view text) {
    if (auto* line = qobject_cast<QLineEdit*>(Widget(control))) line->setText(Text(text));
}

void MainWindow::SetProgress(int value) { ProgressBar->setValue(value); }

void MainWindow::SetVisible(Control control, bool visible) { Widget(control)->setVisible(visible); }

void MainWindow::SetFocus(Control control) { Widget(control)->setFocus(Qt::OtherFocusReason); }

void MainWindow::SetBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

Button MainWindow::MessageBox(std::string_view text, std::string_view title, int style) {
    // The parts of a message are separated by carriage returns.
    return dialogs_.Message(this, Text(text).replace('\r', '\n'), Text(title), style);
}

void MainWindow::ProcessEvents() { QCoreApplication::processEvents(); }

void MainWindow::Browse() {
    // Only the site reads a group of projects.
    const std::optional<QString> chosen =
        dialogs_.OpenProject(this, optProjectSite->isChecked() ? "*.mak;*.vbp;*.vbg" : "*.mak;*.vbp");
    if (chosen) ChooseProject(*chosen);
}

void MainWindow::ChooseProject(const QString& path) {
    browsedProject_ = Bytes(path);
    ApplyChosenProject(*ctx_, *this, browsedProject_, '/');
}

void MainWindow::Convert() {
    const std::string project = Bytes(txtProjectName->text());
    const std::string directory = Bytes(txtOutDir->text());
    MakeProposedFolder(fs_, project, directory, '/');
    cmdOpenInBrowser->hide();
    lastPage_ = optProjectSite->isChecked() ? ConvertToSite(project, directory) : ConvertToPages(project, directory);
    cmdOpenInBrowser->setVisible(!lastPage_.empty());
}

std::string MainWindow::ConvertToPages(const std::string& project, const std::string& directory) {
    Host host{fs_, *this, pageClock_, runClock_, PosixNaming()};
    // A path typed by hand names its own folder: the forms are read from there, not from the
    // folder of a project browsed to earlier.
    if (project != browsedProject_) {
        const ProjectChoice typed = SplitProjectPath(project, '/');
        ctx_->ProjectDir = typed.directory;
        ctx_->ProjectFileName = typed.fileName;
    }
    const RunOutcome outcome = pellorin::Convert(*ctx_, host, project, directory);
    return outcome.started ? ctx_->OutDir + "0.htm" : "";
}

std::string MainWindow::ConvertToSite(const std::string& project, const std::string& directory) {
    if (!NamesGiven(*this, project, directory)) return {};
    site::SiteRequest request;
    request.project = project;
    request.outDir = directory;
    request.workers = 0;
    site::SiteOutcome outcome;
    WindowThreadDisplay display(*this, *this);
    QEventLoop running;
    ShowRunning(true);
    std::thread worker([&] {
        outcome = site::WriteSite(fs_, display, request);
        QMetaObject::invokeMethod(&running, &QEventLoop::quit, Qt::QueuedConnection);
    });
    running.exec();
    worker.join();
    ShowRunning(false);
    if (!outcome.started) {
        MessageBox(outcome.refusal, "Output Directory", kExclamation);
        return {};
    }
    MessageBox(site::SiteSummary(outcome, directory), "Completed", kInformation);
    return directory + "/index.html";
}

// While the site is written the window shows its progress, and nothing that would change the
// run's inputs or end it can be used.
void MainWindow::ShowRunning(bool running) {
    siteRunning_ = running;
    for (const Control command : {Control::cmdConvert, Control::cmdExit, Control::cmdAbout}) {
        SetVisible(command, !running);
    }
    for (const Control shown : {Control::txtMessage, Control::ProgressBar}) SetVisible(shown, running);
    for (QWidget* input : std::initializer_list<QWidget*>{txtProjectName->parentWidget(), optDefaultPages,
                                                          optProjectSite}) {
        input->setEnabled(!running);
    }
    SetProgress(0);
    SetText(Control::txtMessage, "");
    SetBusy(running);
    if (!running) cmdExit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::OpenInBrowser() {
    if (!lastPage_.empty()) dialogs_.OpenInBrowser(Text(lastPage_));
}

void MainWindow::ChooseOutDir() {
    OutDirChooser chooser(this, Text(fs_.CurrentDirectory()), chosenOutDir_);
    dialogs_.RunModal(chooser);
    // However the chooser was closed, the box takes the last choice made with OK.
    txtOutDir->setText(chosenOutDir_);
}

void MainWindow::ShowAbout() {
    AboutBox about(this);
    dialogs_.RunModal(about);
}

void MainWindow::OutDirLostFocus() {
    if (checkingOutDir_) return;
    checkingOutDir_ = true;
    CheckOutputDirectory(*ctx_, fs_, *this, Bytes(txtOutDir->text()));
    checkingOutDir_ = false;
}

// The box gets and loses the focus when the user moves between the window's controls; the
// window losing the focus to a dialog or to another program, and getting it back, is neither.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtOutDir || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)) {
        return QWidget::eventFilter(watched, event);
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (event->type() == QEvent::FocusIn) {
        if (txtOutDir->text().isEmpty()) {
            txtOutDir->setText(Text(ProposalForEmptyBox(fs_, Bytes(txtProjectName->text()), '/')));
        }
    } else {
        OutDirLostFocus();
    }
    return false;
}

}  // namespace pellorin::gui
