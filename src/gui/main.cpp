#include <QApplication>
#include <cstdlib>

#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "platform/PosixFileSystem.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pellorin::PosixFileSystem fs;
    pellorin::SystemClock localTime;
    // SOURCE_DATE_EPOCH makes the pages reproducible, as on the command line.
    std::unique_ptr<pellorin::Clock> fixed;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) fixed = std::make_unique<pellorin::FixedClock>(std::atoll(epoch));
    pellorin::gui::QtDialogs dialogs;
    pellorin::gui::MainWindow window(fs, fixed ? *fixed : static_cast<pellorin::Clock&>(localTime), dialogs);
    window.show();
    return app.exec();
}
