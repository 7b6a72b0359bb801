#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/StepLog.h"
#include "run/ConversionContext.h"

namespace pellorin {

struct RunOptions {
    // How many failures the completion message lists; the rest are counted.
    std::size_t failuresShown = 10;
    // How many files are converted side by side; below 1, one for each CPU the process may
    // run on. The pages are the same whatever the number.
    int workers = 1;
    // Links relative to each page, so that the pages can be moved or served.
    bool relativeLinks = false;
    // The character set every page declares; none when empty.
    std::string charset;
};

struct RunOutcome {
    bool started = false;  // false when an input check ended the run
    StepLog log;
    bool Clean() const { return log.Clean(); }
};

// The first checks of either output: a project and a directory are named; else a message box,
// the focus on the empty box, and false.
bool NamesGiven(Display& display, const std::string& projectText, const std::string& directoryText);

// The Convert command: checks the project text and the directory text, reads the project,
// converts every form, writes the cross-reference pages, converts every module, deletes the
// temporary files and reports completion.
RunOutcome Convert(ConversionContext& ctx, Host& host, const std::string& projectText, const std::string& directoryText,
                   const RunOptions& options = {});

// "Conversion completed !!", the elapsed time and where to point the browser, separated by
// pairs of carriage returns; then what failed, what was left out and what was renamed.
std::string CompletionMessage(std::int64_t elapsedSeconds, const std::string& outDir, const StepLog& log,
                              std::size_t failuresShown);

}  // namespace pellorin
