#pragma once

#include <vector>

#include "model/SourceFile.h"

namespace pellorin::model {

// Binds each event procedure of `file` to what raises it, in `symbols` (ids within the file):
// cmdOK_Click to the control cmdOK (a control array too), Form_Load, MDIForm_*, UserControl_*,
// PropertyPage_*, UserDocument_* and Class_* to the file itself, and mConn_Connected to the
// WithEvents variable mConn. A control whose name has an underscore wins over a shorter one.
void BindEventProcedures(const SourceFile& file, std::vector<Symbol>& symbols);

// Binds each event procedure of `file` whose source is typed as a class, form or user control of
// the project to the Event that type declares: ctlTotal1_Recalc to ctlTotal's Event Recalc,
// mOrder_Changed to clsOrder's Event Changed. Reads the sources' declared types, so it runs once
// they are bound; writes only the file's own symbols.
void BindHandledEvents(const SourceFile& file, const std::vector<SourceFile>& files, std::vector<Symbol>& symbols);

// The Event that `handler`, an event procedure of `source`, handles when `source` is of a type
// declared in `typeFile` (whose symbols are `typeSymbols`): ctlSum_Recalc of ctlSum As ctlTotal is
// ctlTotal's Event Recalc. kNoSymbol when that file declares no such Event.
SymbolId HandledEvent(const Symbol& handler, const Symbol& source, const SourceFile& typeFile,
                      const std::vector<Symbol>& typeSymbols);

}  // namespace pellorin::model
