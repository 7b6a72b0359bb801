#pragma once

#include <memory>

#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

// Who calls what, which files use which, dead code, the graphs and the metrics of each project:
// above each procedure, in each code page's heading, on pages of their own, on the index and in
// xref.json.
std::unique_ptr<SiteExtension> MakeAnalysisExtension();

}  // namespace pellorin::site
