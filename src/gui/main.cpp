#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "platform/PosixFileSystem.h"

namespace {

constexpr const char* kHelp =
    "usage: pellorin-gui [PROJECT]\n"
    "       pellorin-gui --help | --version\n"
    "\n"
    "Opens the window that converts a Visual Basic project (.MAK, .VBP, or a .VBG group for\n"
    "the project site) into the default pages or the project site. PROJECT, when given, is\n"
    "filled in as if chosen with Browse.\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so that they need no display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("pellorin-gui 1.0\n", stdout);
        return 0;
    }
    // Qt takes its own options (-platform NAME ...) out of argc and argv.
    QApplication app(argc, argv);
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "pellorin-gui: one project file is taken, and no option but --help and --version\n"
                             "Try 'pellorin-gui --help' for more information.\n");
        return 2;
    }
    pellorin::PosixFileSystem fs;
    const std::unique_ptr<pellorin::Clock> pageClock = pellorin::SignatureClock();
    pellorin::gui::QtDialogs dialogs;
    pellorin::gui::MainWindow window(fs, *pageClock, dialogs);
    // A file manager passes the file opened with the window.
    if (argc == 2) window.ChooseProject(QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath());
    window.show();
    return app.exec();
}
