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

// The folders of a drawing's nodes, each once, in the order of their first node; nodes without
// one are left out.
std::vector<std::string> FoldersOf(const Drawing& drawing);

// A drawing too big to draw whole, by folder: one node per folder, linked to `folderHref`, and a
// node without a folder as it is; one edge per two of those nodes and kind of edge, labelled with
// how many it stands for. Edges within a folder are left to its own drawing.
Drawing FolderDrawing(const Drawing& whole, const std::function<std::string(const std::string& folder)>& folderHref);

// The nodes of one folder and the edges between them, as drawing `id`.
Drawing FolderPart(const Drawing& whole, const std::string& folder, std::string id);

}  // namespace pellorin::analysis
