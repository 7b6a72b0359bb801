#pragma once

#include <functional>

#include "linker/ProjectNames.h"
#include "platform/Host.h"
#include "platform/StepLog.h"
#include "run/ConversionContext.h"

namespace pellorin {

// Converts every form, then runs `between` (the cross-reference pages, which show what the
// forms recorded), then converts every module. With more than one worker the files are
// converted side by side, each worker with a context of its own, and what each file recorded,
// showed and failed at is applied in file order: pages, messages, failures and tables are
// those of a run with one worker. With one worker the files are converted in the run's own
// context, each pass showing its progress.
void ConvertProjectFiles(ConversionContext& ctx, Host& host, StepLog& log, const ProjectNames& names, int workers,
                         const std::function<void()>& between);

}  // namespace pellorin
