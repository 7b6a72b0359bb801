#include <QApplication>

#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "platform/PosixFileSystem.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pellorin::PosixFileSystem fs;
    const std::unique_ptr<pellorin::Clock> pageClock = pellorin::SignatureClock();
    pellorin::gui::QtDialogs dialogs;
    pellorin::gui::MainWindow window(fs, *pageClock, dialogs);
    window.show();
    return app.exec();
}
