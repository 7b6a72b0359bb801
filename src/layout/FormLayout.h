#pragma once

#include <string>
#include <string_view>

#include "linker/LocalProcedures.h"
#include "platform/Host.h"
#include "run/ConversionContext.h"

namespace pellorin {

// Whether a form file line from line 2 on belongs to the layout: an object line, holding
// "Begin " in exactly that case, that is not a comment.
bool IsLayoutLine(std::string_view line);

// Pass "Phase 4...": copies line 1 and the object lines of the form file at SourcePath into
// the layout extract at PagePath.
void ExtractFormLayout(ConversionContext& ctx, Host& host);

// One extract line of the linked layout: the line, then a link to every Sub of the form whose
// name holds the object's name and "_". `number` counts from 1; line 2 is the form's own line.
void LinkLayoutLine(const ConversionContext& ctx, const LocalProcedures& local, int number, std::string_view line,
                    TextWriter& out);

// Pass "Phase 5...": turns the layout extract at PagePath into the linked layout at TempPath.
void LinkFormControls(ConversionContext& ctx, Host& host, const LocalProcedures& local);

}  // namespace pellorin
