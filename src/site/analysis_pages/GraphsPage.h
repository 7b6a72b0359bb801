#pragma once

#include <string>

#include "site/analysis_pages/AnalysisView.h"

namespace pellorin::site {

// How the forms lead into each other and which files use which: each drawn, its nodes linking to
// the files' pages and its edges to the lines that make them; the form graph's edges also in a
// table, which stands alone when this build cannot draw.
void AppendGraphsPage(std::string& out, const AnalysisView& view);

}  // namespace pellorin::site
