#pragma once

#include "platform/StepLog.h"
#include "run/ConversionContext.h"

namespace pellorin {

// Names every form's listing page (FormListingBase) after its entry less the extension, unless
// another page of the run has that name already, letter case aside: the cross-reference pages,
// the forms' layout pages and the modules' pages keep theirs, and of two listings with one
// name the later becomes NAME_2 (or _3, ...). Each such renaming is noted in the log. Forms
// that were not read, or whose entry is too short to name a page, get no name.
void NameListingPages(ConversionContext& ctx, StepLog& log);

}  // namespace pellorin
