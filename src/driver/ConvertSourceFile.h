#pragma once

#include "driver/ConversionContext.h"
#include "platform/Host.h"
#include "platform/StepLog.h"

namespace pellorin {

// Converts the form or module that the run has named in the context into its pages: the
// listing page for both, the layout page for a form too. Each pass opens and closes its own
// files; a failure ends the file's conversion in the pass where it happened. Procedures beyond
// the file's capacity are recorded in `log` as left out.
void ConvertSourceFile(ConversionContext& ctx, Host& host, StepLog& log);

}  // namespace pellorin
