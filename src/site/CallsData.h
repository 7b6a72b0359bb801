#pragma once

#include <string>
#include <vector>

#include "analysis/ProjectAnalysis.h"
#include "site/SiteMap.h"

namespace pellorin::site {

// The data file of a project's call trees: a script that sets window.pellorinCalls to every
// procedure that calls or is called, with its name, its definition and its edges both ways, so
// that the trees unfold in the reader's browser level by level instead of being written out
// ahead for every procedure of every page. Paths are relative to the output directory.
//   {"files": [[name, [[page, firstLine], ...]], ...],   by file id: its code pages
//    "procedures": {"id": [name, page, fragment, callees, callers], ...},
//    "pages": [path, ...]}
// where callees and callers are [[id, file, line, uses], ...], the line that of the edge's first use.
void AppendCallsData(std::string& out, const SiteMap& map, const model::ProjectModel& model,
                     const analysis::ProjectAnalysis& analysis, const std::vector<std::string>& names);

}  // namespace pellorin::site
