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

// The most nodes of a drawing's own in one of its parts: dot's time grows fast with the nodes
// and the ranks their edges cross.
inline constexpr std::size_t kMostPartNodes = 32;

struct DrawingParts {
    Drawing top;                 // one node per part, with the whole's id
    std::vector<Drawing> parts;  // each of at most kMostDrawnEdges edges
};

// What the parts of a drawing are called, by their number from 0.
struct PartNames {
    std::function<std::string(std::size_t part)> label;  // of its node
    std::function<std::string(std::size_t part)> href;   // where its node leads
    std::function<std::string(std::size_t part)> id;     // of its drawing
};

// A drawing too big to draw whole, in parts of at most kMostPartNodes nodes, taken as a walk along
// its edges reaches them, so that what is linked is drawn together; as big as fit. The top drawing
// has one node per part and the edges between parts merged by kind with a count; it may itself be
// too big to draw. A part has its own nodes, the edges between them and a node for each other part
// it has edges with, its edges there merged by kind with a count; where those are too many, one
// node stands for every other part.
DrawingParts PartsOf(const Drawing& whole, const PartNames& names);

}  // namespace pellorin::analysis
