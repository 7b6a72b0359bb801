#pragma once

#include "platform/Host.h"
#include "run/ConversionContext.h"

namespace pellorin {

// The global references page x1.htm, the called-by page x2.htm and the project index page
// 0.htm, in that order, from the tables the forms' linking filled.
void WriteCrossReferencePages(ConversionContext& ctx, Host& host);

void WriteGlobalReferencesPage(const ConversionContext& ctx, Host& host);
void WriteCalledByPage(const ConversionContext& ctx, Host& host);
void WriteProjectIndexPage(const ConversionContext& ctx, Host& host);

}  // namespace pellorin
