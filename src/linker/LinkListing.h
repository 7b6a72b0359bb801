#pragma once

#include "linker/FileRecords.h"
#include "linker/LocalProcedures.h"
#include "linker/ProjectNames.h"
#include "platform/Host.h"
#include "run/ConversionContext.h"

namespace pellorin {

// Lines longer than this are linked with care for memory.
inline constexpr std::size_t kLongLine = 1024 * 1024;

// Pass "Phase 2...": reads SourcePath again and writes the linked listing at TempPath, one
// line for every source line, recording in `records` what the file calls.
void LinkListing(ConversionContext& ctx, Host& host, const LocalProcedures& local, const ProjectNames& names,
                 FileRecords& records);

}  // namespace pellorin
