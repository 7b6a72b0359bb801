#include "gui/MainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>

#include "driver/ConversionRun.h"
#include "gui/AboutBox.h"
#include "gui/OutDirChooser.h"
#include "gui/Twips.h"
#include "ui/Browse.h"
#include "ui/DirectoryCheck.h"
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
    setFixedSize(TwipsToPixels(*this, 6090), TwipsToPixels(*this, 4215));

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
    const std::optional<QString> chosen = dialogs_.OpenProject(this, "*.mak;*.vbp");
    if (!chosen) return;
    browsedProject_ = Bytes(*chosen);
    ApplyChosenProject(*ctx_, *this, browsedProject_, '/');
}

void MainWindow::Convert() {
    Host host{fs_, *this, pageClock_, runClock_, PosixNaming()};
    const std::string project = Bytes(txtProjectName->text());
    // A path typed by hand names its own folder: the forms are read from there, not from the
    // folder of a project browsed to earlier.
    if (project != browsedProject_) {
        const ProjectChoice typed = SplitProjectPath(project, '/');
        ctx_->ProjectDir = typed.directory;
        ctx_->ProjectFileName = typed.fileName;
    }
    pellorin::Convert(*ctx_, host, project, Bytes(txtOutDir->text()));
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
        if (txtOutDir->text().isEmpty()) txtOutDir->setText(Text(fs_.ProgramDirectory()));
    } else {
        OutDirLostFocus();
    }
    return false;
}

}  // namespace pellorin::gui
