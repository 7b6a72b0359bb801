#pragma once

#include <string>

#include "site/analysis_pages/AnalysisView.h"

namespace pellorin::site {

// Above a procedure on its code page: who calls it (each caller linking to the line of its call),
// what it calls, its complexity, whether it is dead, and its call trees both ways, folded.
void AppendProcedureCalls(std::string& out, const AnalysisView& view, model::SymbolId procedure);

// In a code page's heading: the files this file uses and the files that use it, each linking to
// the first such use.
void AppendFileUses(std::string& out, const AnalysisView& view, model::FileId file);

}  // namespace pellorin::site
