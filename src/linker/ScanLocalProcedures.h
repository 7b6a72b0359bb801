#pragma once

#include <string_view>

#include "linker/LocalProcedures.h"
#include "platform/Host.h"
#include "platform/StepLog.h"
#include "run/ConversionContext.h"

namespace pellorin {

enum class DefinitionKind { None, Sub, Function };

struct Definition {
    DefinitionKind kind = DefinitionKind::None;
    std::string_view name;
};

// What one source line defines. A comment line defines nothing, nor does a keyword that an
// apostrophe or a double quote stands before. "Sub " is tested first.
Definition DefinitionOf(std::string_view line);

// Pass "Phase 1...": reads SourcePath once and collects the names of its Subs and Functions.
// Those beyond the lists' capacity are recorded in `log` as left out.
LocalProcedures ScanLocalProcedures(ConversionContext& ctx, Host& host, StepLog& log);

}  // namespace pellorin
