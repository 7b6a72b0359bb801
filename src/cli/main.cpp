#include <malloc.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"

namespace {

// The width of the terminal on standard error, else COLUMNS, else 80.
int TerminalColumns() {
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    const char* columns = std::getenv("COLUMNS");
    const int named = columns != nullptr ? std::atoi(columns) : 0;
    return named > 0 ? named : 80;
}

}  // namespace

int main(int argc, char** argv) {
    // Every worker makes pages of up to a few megabytes and frees them: kept in the heap instead of
    // mapped and unmapped each time, their memory is not faulted in again for every page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
    pellorin::PosixFileSystem fs;
    // Every file is written and closed by the time it returns, and the process ends with it.
    return pellorin::RunCommandLine(argc, argv, fs, stdout, stderr, isatty(STDERR_FILENO) == 1, TerminalColumns(),
                                    pellorin::Teardown::AllButTheModel);
}
