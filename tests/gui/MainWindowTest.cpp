// The window driven through its real widgets, under the offscreen platform.
#include <QDir>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "cli/CommandLine.h"
#include "gui/AboutBox.h"
#include "gui/MainWindow.h"
#include "gui/OutDirChooser.h"
#include "gui/ScriptedDialogs.h"
#include "platform/MemoryFileSystem.h"
#include "platform/PosixFileSystem.h"

using namespace pellorin;
using namespace pellorin::gui;

namespace {

constexpr std::int64_t kSignatureTime = 889538709;

// Twips at 96 dots an inch: 15 a pixel.
QRect Pixels(int left, int top, int width, int height) {
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    return {px(left), px(top), px(width), px(height)};
}

QString ExampleProject() { return QString(PELLORIN_SOURCE_DIR) + "/examples/vb4/Orders.vbp"; }

QMap<QString, QByteArray> FilesUnder(const QString& directory) {
    QMap<QString, QByteArray> files;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files[QDir(directory).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

// A copy of an example's folder, with its subfolders, at `target`.
void CopyExample(const QString& example, const QString& target) {
    const QDir source(QString(PELLORIN_SOURCE_DIR) + "/examples/" + example);
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString copy = target + "/" + source.relativeFilePath(path);
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(path, copy);
    }
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    PosixFileSystem fs;
    FixedClock clock{kSignatureTime};
    testing::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    template <class T>
    T* Find(QObject* parent, const char* name) {
        T* found = parent->findChild<T*>(name);
        if (found == nullptr) qFatal("no control %s", name);
        return found;
    }

    void Leave(QWidget* box) {
        box->setFocus(Qt::TabFocusReason);
        window->cmdConvert->setFocus(Qt::TabFocusReason);
    }

private slots:
    void init() {
        dialogs = testing::ScriptedDialogs();
        window = std::make_unique<MainWindow>(fs, clock, dialogs);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void controlsAreWhereTheyBelong() {
        QCOMPARE(window->logicalDpiX(), 96);
        QCOMPARE(window->objectName(), QString("frmMain"));
        QCOMPARE(window->windowTitle(), QString("Pellorin"));
        QCOMPARE(window->size(), Pixels(0, 0, 6090, 4215).size());
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(window->font().bold());
        const struct {
            const char* name;
            const char* caption;
            QRect place;
            bool shown;
        } controls[] = {
            {"Frame1", "Files", Pixels(120, 105, 5775, 1350), true},
            {"Label1", "VB Project Name :", Pixels(300, 315, 1890, 225), true},
            {"txtProjectName", "", Pixels(1980, 315, 3225, 300), true},
            {"cmdBrowse", "...", Pixels(5280, 300, 285, 300), true},
            {"Label2", "Output Directory :", Pixels(255, 870, 1890, 225), true},
            {"txtOutDir", "", Pixels(1995, 840, 3225, 300), true},
            {"cmdOutDir", "...", Pixels(5280, 840, 285, 300), true},
            {"Frame2", "", Pixels(105, 1725, 5805, 1860), true},
            {"Text1", "Text1", Pixels(120, 360, 5430, 375), false},
            {"Text2", "Text2", Pixels(120, 600, 5355, 375), false},
            {"txtMessage", "", Pixels(200, 1080, 5370, 375), false},
            {"ProgressBar", "", Pixels(200, 1440, 5370, 255), false},
            {"cmdAbout", "&About", Pixels(1830, 3735, 1215, 345), true},
            {"cmdExit", "&Exit", Pixels(3285, 3735, 1215, 345), true},
            {"cmdConvert", "&Convert", Pixels(4695, 3720, 1215, 345), true},
        };
        for (const auto& c : controls) {
            QWidget* control = Find<QWidget>(window.get(), c.name);
            QCOMPARE(control->geometry(), c.place);
            QCOMPARE(control->isVisible(), c.shown);
            QString caption;
            if (auto* box = qobject_cast<QGroupBox*>(control)) caption = box->title();
            if (auto* label = qobject_cast<QLabel*>(control)) caption = label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
            if (auto* line = qobject_cast<QLineEdit*>(control)) caption = line->text();
            QCOMPARE(caption, QString(c.caption));
        }
        QVERIFY(!window->txtProjectName->font().bold());
        QVERIFY(Find<QLabel>(window.get(), "Label1")->font().bold());
    }

    void startsInTheProjectBoxAndTabsInItsOrder() {
        QCOMPARE(QApplication::focusWidget(), window->txtProjectName);
        window->txtOutDir->setText("/tmp");
        QWidget* next = window->txtProjectName;
        QList<QWidget*> order;
        for (int i = 0; i < 5; ++i) {
            order.append(next);
            next = next->nextInFocusChain();
            while (next->focusPolicy() != Qt::StrongFocus && next->focusPolicy() != Qt::WheelFocus) {
                next = next->nextInFocusChain();
            }
        }
        QCOMPARE(order, (QList<QWidget*>{window->txtProjectName, window->txtOutDir, window->cmdConvert,
                                         window->cmdExit, window->cmdAbout}));
    }

    void theInputChecksSayWhatIsWrongAndMoveTheFocus() {
        QTemporaryDir out;
        const struct {
            QString project;
            QString directory;
            const char* text;
            QWidget* focus;
        } cases[] = {
            {"", out.path(), "Please enter a valid project name", window->txtProjectName},
            {ExampleProject(), "", "Please enter a valid directory name", window->txtOutDir},
            {out.path() + "/x.txt", out.path(), "Invalid project type, please reenter !", window->txtProjectName},
            {out.path() + "/none.vbp", out.path(), "Project not found, please reenter !", window->txtProjectName},
        };
        for (const auto& c : cases) {
            dialogs.boxes.clear();
            window->txtProjectName->setText(c.project);
            window->txtOutDir->setText(c.directory);
            window->cmdExit->setFocus();
            QTest::mouseClick(window->cmdConvert, Qt::LeftButton);
            QCOMPARE(dialogs.boxes.size(), size_t(1));
            QCOMPARE(dialogs.boxes[0].text, QString(c.text));
            QCOMPARE(dialogs.boxes[0].style, 48);
            QCOMPARE(QApplication::focusWidget(), c.focus);
        }
    }

    void browseSplitsTheChosenPath() {
        const struct {
            QString chosen;
            const char* directory;
            const char* file;
            const char* outDir;
        } cases[] = {
            {"/home/u/VB/Sales/Sales.vbp", "/home/u/VB/Sales/", "Sales.vbp", "/home/u/VB/Sales/Sales-html"},
            {"/App.mak", "/", "App.mak", "/App-html"},
        };
        for (const auto& c : cases) {
            window->txtOutDir->setText("typed by hand");
            dialogs.chosenProject = c.chosen;
            QTest::mouseClick(window->cmdBrowse, Qt::LeftButton);
            QCOMPARE(dialogs.patterns.back(), QString("*.mak;*.vbp"));
            QCOMPARE(window->txtProjectName->text(), c.chosen);
            QCOMPARE(QString::fromStdString(window->Context().ProjectDir), QString(c.directory));
            QCOMPARE(QString::fromStdString(window->Context().ProjectFileName), QString(c.file));
            QCOMPARE(window->txtOutDir->text(), QString(c.outDir));
        }
        dialogs.chosenProject.reset();
        QTest::mouseClick(window->cmdBrowse, Qt::LeftButton);
        QCOMPARE(window->txtProjectName->text(), QString("/App.mak"));
        QCOMPARE(QString::fromStdString(window->Context().ProjectDir), QString("/"));
    }

    void leavingTheOutputBoxChecksTheDirectory() {
        QTemporaryDir root;
        const struct {
            const char* name;
            QString directory;
            std::deque<Button> answers;
            std::vector<QString> boxes;
            bool exists;
            bool focusBack;
            QString textAfter;
        } cases[] = {
            {"existing", root.path(), {}, {}, true, false, root.path()},
            {"new, Yes", root.path() + "/pages", {Button::Yes},
             {"Directory does not exist, do you want to create it ?"}, true, false, root.path() + "/pages"},
            {"parent missing, Yes", root.path() + "/a/b", {Button::Yes},
             {"Directory does not exist, do you want to create it ?",
              "Cannot create dir, please reenter correct directory name"},
             false, true, root.path() + "/a/b"},
            {"new, No", root.path() + "/other", {Button::No},
             {"Directory does not exist, do you want to create it ?"}, false, true, "/home/u/VB/Sales/Sales-html"},
        };
        dialogs.chosenProject = "/home/u/VB/Sales/Sales.vbp";
        QTest::mouseClick(window->cmdBrowse, Qt::LeftButton);
        for (const auto& c : cases) {
            dialogs.boxes.clear();
            dialogs.answers = c.answers;
            window->txtOutDir->setText(c.directory);
            Leave(window->txtOutDir);
            std::vector<QString> texts;
            for (const auto& box : dialogs.boxes) texts.push_back(box.text);
            QVERIFY2(texts == c.boxes, c.name);
            QVERIFY2(QDir(c.directory).exists() == c.exists, c.name);
            QVERIFY2((QApplication::focusWidget() == window->txtOutDir) == c.focusBack, c.name);
            QCOMPARE(window->txtOutDir->text(), c.textAfter);
        }
        // Only a directory found when the box is left becomes the current one.
        QCOMPARE(QString::fromStdString(fs.CurrentDirectory()), root.path());
    }

    void enteringAnEmptyOutputBoxProposesTheProgramsDirectory() {
        window->txtOutDir->clear();
        window->txtOutDir->setFocus(Qt::TabFocusReason);
        QCOMPARE(window->txtOutDir->text(), QString::fromStdString(fs.ProgramDirectory()));
        window->txtOutDir->setText("/kept");
        window->cmdConvert->setFocus(Qt::OtherFocusReason);
        dialogs.answers = {Button::No};
        window->txtOutDir->setFocus(Qt::TabFocusReason);
        QCOMPARE(window->txtOutDir->text(), QString("/kept"));
    }

    // Installed, the program lives in /usr/bin: an empty box is never given that, but the
    // folder beside a project named in the other box.
    void anInstalledProgramNeverProposesItsOwnDirectory() {
        MemoryFileSystem installed;
        installed.AddDirectory("/usr/bin");
        installed.SetProgramDirectory("/usr/bin");
        for (const QString project : {"", "/home/u/VB/Sales.vbp"}) {
            MainWindow other(installed, clock, dialogs);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.txtProjectName->setText(project);
            other.txtOutDir->setFocus(Qt::TabFocusReason);
            QCOMPARE(other.txtOutDir->text(), project.isEmpty() ? QString() : QString("/home/u/VB/Sales-html"));
        }
    }

    void comingBackFromAnotherWindowIsNotEnteringTheBox() {
        window->txtOutDir->setFocus(Qt::TabFocusReason);
        window->txtOutDir->clear();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), window->txtOutDir);
        QCOMPARE(window->txtOutDir->text(), QString());
        QVERIFY(dialogs.boxes.empty());
    }

    void theChooserGivesItsChoiceHoweverItCloses() {
        QTemporaryDir root;
        QDir(root.path()).mkdir("site");
        dialogs.modalScript = [](QDialog& dialog) { dialog.reject(); };
        window->txtOutDir->setText("typed");
        QTest::mouseClick(window->cmdOutDir, Qt::LeftButton);
        QVERIFY(dialogs.modalWasShown);
        // Closed before any OK: the box is emptied.
        QCOMPARE(window->txtOutDir->text(), QString());

        dialogs.modalScript = [&](QDialog& dialog) {
            auto& chooser = static_cast<OutDirChooser&>(dialog);
            QCOMPARE(chooser.windowTitle(), QString("Output Directory"));
            QCOMPARE(chooser.size(), Pixels(0, 0, 3480, 3270).size());
            QCOMPARE(chooser.Text1->text(), QString::fromStdString(fs.CurrentDirectory()));
            QCOMPARE(chooser.focusWidget(), chooser.Dir1);
            chooser.SetPath(root.path());
            const QModelIndex site = static_cast<QFileSystemModel*>(chooser.Dir1->model())->index(root.path() + "/site");
            QVERIFY(site.isValid());
            emit chooser.Dir1->activated(site);
            QCOMPARE(chooser.Text1->text(), root.path() + "/site");
            QTest::mouseClick(chooser.cmdOk, Qt::LeftButton);
        };
        QTest::mouseClick(window->cmdOutDir, Qt::LeftButton);
        QCOMPARE(window->txtOutDir->text(), root.path() + "/site");

        dialogs.modalScript = [](QDialog& dialog) {
            static_cast<OutDirChooser&>(dialog).Text1->setText("/typed/in/chooser");
            dialog.reject();
        };
        QTest::mouseClick(window->cmdOutDir, Qt::LeftButton);
        // Closed by its close box: the earlier choice.
        QCOMPARE(window->txtOutDir->text(), root.path() + "/site");
    }

    void aboutShowsTheProgramAndClosesWithItsButton() {
        bool closedByButton = false;
        dialogs.modalScript = [&](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("About Pellorin"));
            QCOMPARE(dialog.size(), Pixels(0, 0, 5280, 3525).size());
            QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(Find<QLabel>(&dialog, "Label1")->text(), QString("Pellorin converts Microsoft Visual Basic "));
            QCOMPARE(Find<QLabel>(&dialog, "Label4")->text(), QString("(version 3 and 4) code to HTML code"));
            QCOMPARE(Find<QLabel>(&dialog, "Label2")->text(), QString("Version 1.0"));
            auto* ok = Find<QPushButton>(&dialog, "Command1");
            QVERIFY(ok->isDefault());
            QCOMPARE(ok->palette().color(QPalette::Button), QColor(0x80, 0xFF, 0xFF));
            QCOMPARE(ok->geometry(), Pixels(2145, 2880, 855, 375));
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Return);
            closedByButton = !dialog.isVisible();
        };
        QTest::mouseClick(window->cmdAbout, Qt::LeftButton);
        QVERIFY(dialogs.modalWasShown);
        QVERIFY(closedByButton);
    }

    void convertWritesWhatTheCommandLineWrites() {
        QTemporaryDir out;
        const QString outDir = out.path() + "/pages";
        qputenv("SOURCE_DATE_EPOCH", QByteArray::number(kSignatureTime));
        const std::string project = ExampleProject().toStdString(), directory = outDir.toStdString();
        std::string program = "pellorin";
        std::vector<char*> argv{program.data(), const_cast<char*>(project.c_str()), const_cast<char*>(directory.c_str())};
        std::FILE* sink = std::tmpfile();
        QCOMPARE(RunCommandLine(3, argv.data(), fs, sink, sink, false), 0);
        std::fclose(sink);
        qunsetenv("SOURCE_DATE_EPOCH");
        const QMap<QString, QByteArray> fromCommandLine = FilesUnder(outDir);
        QVERIFY(fromCommandLine.size() > 10);
        QDir(outDir).removeRecursively();
        QDir().mkpath(outDir);

        dialogs.chosenProject = ExampleProject();
        QTest::mouseClick(window->cmdBrowse, Qt::LeftButton);
        window->txtOutDir->setText(outDir);
        QTest::mouseClick(window->cmdConvert, Qt::LeftButton);
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        QCOMPARE(dialogs.boxes[0].title, QString("Completed"));
        QCOMPARE(dialogs.boxes[0].style, 64);
        QString message = dialogs.boxes[0].text;
        message.replace(QRegularExpression("time is \\d+:\\d\\d:\\d\\d"), "time is h:mm:ss");
        QCOMPARE(message, "Conversion completed !!\n\nElapsed time is h:mm:ss\n\nPoint your browser to the file " +
                              outDir + "/0.htm to view your code");
        QCOMPARE(FilesUnder(outDir), fromCommandLine);
        QVERIFY(window->cmdConvert->isVisible() && window->cmdExit->isVisible() && window->cmdAbout->isVisible());
        QVERIFY(!window->ProgressBar->isVisible() && !window->Text1->isVisible());
        QCOMPARE(QApplication::focusWidget(), window->cmdExit);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Browsing to one project and then typing another must read the typed project's forms.
    void aTypedProjectIsReadFromItsOwnFolder() {
        QTemporaryDir work;
        const QString other = work.path() + "/other";
        QDir().mkpath(other);
        QFile::copy(ExampleProject(), other + "/Orders.vbp");
        for (const char* file : {"frmMain.frm", "CUSTOMER.FRM", "OrdEdit.frm", "Globals.bas", "Pricing.bas"}) {
            QFile::copy(QString(PELLORIN_SOURCE_DIR) + "/examples/vb4/" + file, other + "/" + file);
        }
        QDir().mkpath(other + "/dialogs");
        QFile about(other + "/dialogs/About.frm");
        about.open(QIODevice::WriteOnly);
        about.write("VERSION 5.00\r\nBegin VB.Form frmOtherAbout \r\nEnd\r\n");
        about.close();

        dialogs.chosenProject = QString(PELLORIN_SOURCE_DIR) + "/examples/vb3/STOCK.MAK";
        QTest::mouseClick(window->cmdBrowse, Qt::LeftButton);
        window->txtProjectName->setText(other + "/Orders.vbp");
        window->txtOutDir->setText(work.path() + "/pages");
        QDir().mkpath(work.path() + "/pages");
        QTest::mouseClick(window->cmdConvert, Qt::LeftButton);
        QCOMPARE(window->Context().ProjectDir, (other + "/").toStdString());
        QCOMPARE(window->Context().ProjectFileName, std::string("Orders.vbp"));
        QFile page(work.path() + "/pages/dialogs/about.htm");
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("frmOtherAbout"));
    }

    // After a run, the first page of what it wrote opens in the browser.
    void eachChoiceWritesItsOutputAndOpensItsFirstPage() {
        const struct {
            const char* name;
            QRadioButton* choice;
            const char* firstPage;
            const char* summary;
        } cases[] = {
            {"default pages", window->optDefaultPages, "0.htm", "Conversion completed !!"},
            {"project site", window->optProjectSite, "index.html", "Site written: "},
        };
        QVERIFY(window->optDefaultPages->isChecked());
        QVERIFY(!window->cmdOpenInBrowser->isVisible());
        for (const auto& c : cases) {
            QTemporaryDir out;
            dialogs.boxes.clear();
            dialogs.opened.clear();
            QTest::mouseClick(c.choice, Qt::LeftButton);
            dialogs.chosenProject = ExampleProject();
            QTest::mouseClick(window->cmdBrowse, Qt::LeftButton);
            window->txtOutDir->setText(out.path());
            QTest::mouseClick(window->cmdConvert, Qt::LeftButton);
            QVERIFY2(QFile::exists(out.path() + "/" + c.firstPage), c.name);
            QCOMPARE(dialogs.boxes.size(), size_t(1));
            QCOMPARE(dialogs.boxes[0].title, QString("Completed"));
            QVERIFY2(dialogs.boxes[0].text.startsWith(c.summary), qPrintable(dialogs.boxes[0].text));
            QVERIFY2(window->cmdConvert->isVisible() && !window->ProgressBar->isVisible(), c.name);
            QVERIFY2(window->cmdOpenInBrowser->isVisible(), c.name);
            QTest::mouseClick(window->cmdOpenInBrowser, Qt::LeftButton);
            QCOMPARE(dialogs.opened, std::vector<QString>{out.path() + "/" + c.firstPage});
        }
        // Only the site reads a group.
        QTest::mouseClick(window->cmdBrowse, Qt::LeftButton);
        QCOMPARE(dialogs.patterns.back(), QString("*.mak;*.vbp;*.vbg"));
    }

    void theSiteOfAGroupIsWrittenOnAnotherThreadWithItsProgress() {
        QTemporaryDir work;
        CopyExample("vb4", work.path() + "/vb4");
        CopyExample("vb3", work.path() + "/vb3");
        QFile group(work.path() + "/All.vbg");
        QVERIFY(group.open(QIODevice::WriteOnly));
        group.write("VBGROUP 5.0\r\nStartupProject=vb4\\Orders.vbp\r\nProject=vb3\\STOCK.MAK\r\n");
        group.close();
        int progressShown = 0;
        connect(window->ProgressBar, &QProgressBar::valueChanged, [&](int value) { progressShown += value > 0; });
        QTest::mouseClick(window->optProjectSite, Qt::LeftButton);
        window->txtProjectName->setText(work.path() + "/All.vbg");
        window->txtOutDir->setText(work.path() + "/site");
        QDir().mkpath(work.path() + "/site");
        QTest::mouseClick(window->cmdConvert, Qt::LeftButton);
        QVERIFY(QFile::exists(work.path() + "/site/index.html"));
        QVERIFY(QFile::exists(work.path() + "/site/Orders/index.html"));
        QVERIFY(QFile::exists(work.path() + "/site/STOCK/index.html"));
        QVERIFY(progressShown > 0);
        QVERIFY(dialogs.boxes.back().text.startsWith("Site written: "));
    }

    // The proposal never puts pages among the sources: a new folder beside the project is made
    // when Convert accepts it.
    void convertMakesTheFolderProposedBesideTheProject() {
        QTemporaryDir work;
        CopyExample("vb4", work.path());
        dialogs.chosenProject = work.path() + "/Orders.vbp";
        QTest::mouseClick(window->cmdBrowse, Qt::LeftButton);
        QCOMPARE(window->txtOutDir->text(), work.path() + "/Orders-html");
        QTest::mouseClick(window->cmdConvert, Qt::LeftButton);
        QVERIFY(QFile::exists(work.path() + "/Orders-html/0.htm"));
        QVERIFY(!QFile::exists(work.path() + "/0.htm"));
    }

    void thePathBoxesGrowWithTheWindow() {
        const QRect box = window->txtOutDir->geometry(), button = window->cmdOutDir->geometry();
        const QRect convert = window->cmdConvert->geometry();
        window->resize(window->width() + 200, window->height());
        QCOMPARE(window->txtOutDir->geometry(), box.adjusted(0, 0, 200, 0));
        QCOMPARE(window->cmdOutDir->geometry(), button.translated(200, 0));
        QCOMPARE(window->cmdConvert->geometry(), convert.translated(200, 0));
        window->resize(window->width() - 400, window->height());
        QCOMPARE(window->txtOutDir->geometry(), box);
    }

    // Asked without a display: the answer comes before any window would open.
    void helpAndVersionNeedNoDisplay() {
        for (const char* asked : {"--help", "--version"}) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
            program.setProcessEnvironment(environment);
            program.start(PELLORIN_GUI_PROGRAM, {asked});
            QVERIFY(program.waitForFinished(10000));
            QCOMPARE(program.exitCode(), 0);
            const QString said = program.readAllStandardOutput();
            QVERIFY2(said.startsWith(asked == std::string("--help") ? "usage: pellorin-gui [PROJECT]" : "pellorin-gui 1.0"),
                     qPrintable(said));
        }
    }

    void messageStylesHaveTheirIconsAndButtons() {
        QCOMPARE(LookOf(16).icon, QMessageBox::Critical);
        QCOMPARE(LookOf(48).icon, QMessageBox::Warning);
        QCOMPARE(LookOf(64).icon, QMessageBox::Information);
        QCOMPARE(LookOf(52).icon, QMessageBox::Warning);
        QCOMPARE(LookOf(48).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(LookOf(52).buttons, QMessageBox::Yes | QMessageBox::No);
    }

    void exitClosesTheWindow() {
        QTest::mouseClick(window->cmdExit, Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
