#pragma once

#include <string>

#include "site/AnalysisView.h"

namespace pellorin::site {

// Lines, procedures, complexity and nesting of every file and every procedure, in tables that
// sort by a click on a heading.
void AppendMetricsPage(std::string& out, const AnalysisView& view);

// The project's totals, for the index, linking to the page.
void AppendMetricsTotals(std::string& out, const AnalysisView& view);

}  // namespace pellorin::site
