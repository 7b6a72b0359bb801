#pragma once

#include <cstddef>

#include "linker/FileRecords.h"
#include "linker/ProjectNames.h"
#include "platform/Host.h"
#include "platform/StepLog.h"
#include "run/ConversionContext.h"

namespace pellorin {

// What one file's passes may hold in memory, the source and the files they hand to each
// other together; beyond it those files go to the disk as temporary files.
inline constexpr std::size_t kHeldBytesPerFile = 64 * 1024 * 1024;

// Converts the form or module that the run has named in the context into its pages: the
// listing page for both, the layout page for a form too. The source is read once, and what one
// pass hands to the next stays in memory within kHeldBytesPerFile. A failure ends the file's
// conversion in the pass where it happened. What the file calls is recorded in `records`, and
// procedures beyond the file's capacity in `log` as left out.
void ConvertSourceFile(ConversionContext& ctx, Host& host, StepLog& log, const ProjectNames& names,
                       FileRecords& records);

}  // namespace pellorin
