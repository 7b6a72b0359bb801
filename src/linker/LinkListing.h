#pragma once

#include "driver/ConversionContext.h"
#include "linker/LocalProcedures.h"
#include "platform/Host.h"

namespace pellorin {

// Pass "Phase 2...": reads SourcePath again and writes the linked listing at TempPath, one
// line for every source line, recording what the file calls.
void LinkListing(ConversionContext& ctx, Host& host, const LocalProcedures& local);

}  // namespace pellorin
