#pragma once

#include <string>

#include "site/AnalysisView.h"

namespace pellorin::site {

// Everything no code of the project reaches, by how it stands: dead, used only by dead code,
// named in a string, exposed to other programs; each entry linking to its definition.
void AppendDeadCodePage(std::string& out, const AnalysisView& view);

// The counts of each group, for the index, linking to the page.
void AppendDeadCodeCounts(std::string& out, const AnalysisView& view);

}  // namespace pellorin::site
