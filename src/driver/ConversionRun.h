#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver/ConversionContext.h"
#include "driver/StepLog.h"
#include "platform/Host.h"

namespace pellorin {

struct RunOutcome {
    bool started = false;  // false when one of the input checks ended the run
    std::vector<StepFailure> failures;
};

// The Convert command: checks the project text and the directory text, reads the project,
// converts every form, writes the cross-reference pages, converts every module, deletes the
// temporary files and reports completion.
RunOutcome Convert(ConversionContext& ctx, Host& host, const std::string& projectText, const std::string& directoryText);

// "Conversion completed !!", the elapsed time and where to point the browser, separated by
// pairs of carriage returns; then what failed, if anything did.
std::string CompletionMessage(std::int64_t elapsedSeconds, const std::string& outDir,
                              const std::vector<StepFailure>& failures);

}  // namespace pellorin
