#pragma once

#include "driver/ConversionContext.h"
#include "platform/Host.h"

namespace pellorin {

// Reads the project file at SourcePath into FormTable and ModuleTable, shows the two counts,
// reads every form's name from its form file and indexes the modules' Subs and Functions.
// A failure ends it where it happened; nothing done before is undone.
void ReadProject(ConversionContext& ctx, Host& host);

// The parts of ReadProject, in their order.
void ReadProjectFile(ConversionContext& ctx, Host& host);
void ReadFormNames(ConversionContext& ctx, Host& host);
void IndexGlobalProcedures(ConversionContext& ctx, Host& host);

}  // namespace pellorin
