#pragma once

#include "platform/Host.h"
#include "platform/StepLog.h"
#include "run/ConversionContext.h"

namespace pellorin {

// Reads the project file at SourcePath into FormTable and ModuleTable, shows the two counts,
// reads every form's name from its form file and indexes the modules' Subs and Functions.
// The project file is one step, and so is each form's name and each module's index: a file
// that cannot be read is recorded and left out, and the rest is still read. Entries beyond a
// table's capacity are recorded as left out.
void ReadProject(ConversionContext& ctx, Host& host, StepLog& log);

// The parts of ReadProject, in their order.
void ReadProjectFile(ConversionContext& ctx, Host& host, StepLog& log);
void ReadFormNames(ConversionContext& ctx, Host& host, StepLog& log);
void IndexGlobalProcedures(ConversionContext& ctx, Host& host, StepLog& log);

}  // namespace pellorin
