#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/Drawing.h"
#include "analysis/FileUses.h"
#include "analysis/FormGraph.h"

namespace pellorin::analysis {

// Where the nodes and edges of a drawing link to, as the pages that show it want them.
struct DrawingLinks {
    std::function<std::string(model::SymbolId file)> file;  // a file's page (a form's form page), by its symbol
    std::function<std::string(const UseSite& site)> site;   // a line of code
};

// The forms, the files whose code reaches one, and a Start node leading to the startup form (or
// to the module of Sub Main). One edge per file and form it reaches, drawn as its strongest kind
// of use (show, new, load, unload, use) and linked to the first of those; a form reaching itself
// is left out.
Drawing FormGraphDrawing(const model::ProjectModel& model, const FormGraph& graph, const DrawingLinks& links);

// Every file, and an edge from each to each file it uses, linked to its first use.
Drawing DependencyDrawing(const model::ProjectModel& model, const std::vector<FileUse>& uses, const DrawingLinks& links);

}  // namespace pellorin::analysis
