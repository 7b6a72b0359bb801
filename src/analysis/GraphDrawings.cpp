#include "analysis/GraphDrawings.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <tuple>

#include "model/TextDecoding.h"

namespace pellorin::analysis {

namespace {

using model::FileId;
using model::SymbolId;

NodeLook LookOf(model::SymbolKind kind) {
    switch (kind) {
    case model::SymbolKind::Form: return NodeLook::Form;
    case model::SymbolKind::Module: return NodeLook::Module;
    case model::SymbolKind::Class: return NodeLook::Class;
    case model::SymbolKind::UserControl: return NodeLook::UserControl;
    default: return NodeLook::File;
    }
}

EdgeLook LookOf(FormUse use) {
    switch (use) {
    case FormUse::Show: return EdgeLook::Show;
    case FormUse::Load: return EdgeLook::Load;
    case FormUse::Unload: return EdgeLook::Unload;
    case FormUse::New: return EdgeLook::New;
    case FormUse::Use: break;
    }
    return EdgeLook::Use;
}

std::string Utf8Name(const model::ProjectModel& model, SymbolId symbol) {
    return model::DecodeToUtf8(model.symbols[symbol].name, model.FileOf(symbol).encoding);
}

// The entry's path as the project file gives it, in UTF-8: a project's own code page names its
// files too.
std::string EntryPath(const model::ProjectModel& model, FileId file) {
    const std::string& path = model.files[file].entry.path;
    return model::IsValidUtf8(path) ? path : model::DecodeToUtf8(path, model.codePage);
}

// The first part of a file's path, the folder it is clustered in; empty for a file beside the project file.
std::string TopFolder(std::string_view path) {
    const std::size_t end = path.find_first_of("\\/");
    return end == std::string_view::npos ? std::string() : std::string(path.substr(0, end));
}

std::string FileName(const model::ProjectModel& model, FileId file) {
    const model::SourceFile& source = model.files[file];
    return model::DecodeToUtf8(source.vbName, source.encoding);
}

constexpr std::array<FormUse, kFormUses> kStrongestFirst{FormUse::Show, FormUse::New, FormUse::Load, FormUse::Unload,
                                                         FormUse::Use};

std::string Uses(std::size_t count) { return count == 1 ? "1 use" : std::to_string(count) + " uses"; }

// Nodes for files, each added once, in the order asked for.
class FileNodes {
public:
    FileNodes(const model::ProjectModel& model, const DrawingLinks& links, Drawing& drawing)
        : model_(model), links_(links), drawing_(drawing), index_(model.files.size(), kNone) {}

    std::size_t Of(FileId file) {
        if (index_[file] == kNone) {
            const SymbolId symbol = model_.files[file].symbol;
            index_[file] = drawing_.nodes.size();
            drawing_.nodes.push_back({FileName(model_, file), links_.file ? links_.file(symbol) : std::string(),
                                      EntryPath(model_, file), LookOf(model_.symbols[symbol].kind), {}});
            drawing_.nodes.back().folder = TopFolder(drawing_.nodes.back().tooltip);
        }
        return index_[file];
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    const model::ProjectModel& model_;
    const DrawingLinks& links_;
    Drawing& drawing_;
    std::vector<std::size_t> index_;
};

std::string SiteHref(const DrawingLinks& links, const UseSite& site) { return links.site ? links.site(site) : std::string(); }

}  // namespace

Drawing FormGraphDrawing(const model::ProjectModel& model, const FormGraph& graph, const DrawingLinks& links) {
    Drawing drawing;
    drawing.id = "formgraph";
    FileNodes nodes(model, links, drawing);
    if (graph.startup != model::kNoSymbol) {
        drawing.nodes.push_back({"Start", {}, "Where the program starts", NodeLook::Start, {}});
        const FileId file = model.symbols[graph.startup].file;
        const std::string target = graph.startup == model.files[file].symbol
                                       ? FileName(model, file)
                                       : FileName(model, file) + "." + Utf8Name(model, graph.startup);
        const model::Symbol& startup = model.symbols[graph.startup];
        const std::string href = graph.startup == model.files[file].symbol
                                     ? (links.file ? links.file(graph.startup) : std::string())
                                     : SiteHref(links, {file, startup.line, startup.column});
        drawing.edges.push_back({0, nodes.Of(file), href, "Starts with " + target, EdgeLook::Start, {}});
    }
    for (const model::SourceFile& file : model.files) {
        if (model.symbols[file.symbol].kind == model::SymbolKind::Form) nodes.Of(file.id);
    }

    // One edge per file and form it reaches, drawn as its strongest kind of use and linked to that use.
    for (const FormReach& reach : FormReachesOf(model, graph)) {
        const FileId to = model.symbols[reach.to].file;
        if (reach.from == to) continue;
        const FormEdge* strongest = nullptr;
        std::string uses;
        for (FormUse use : kStrongestFirst) {
            const auto n = static_cast<std::size_t>(use);
            if (reach.counts[n] == 0) continue;
            if (strongest == nullptr) strongest = reach.first[n];
            uses += std::string(uses.empty() ? "" : ", ") + FormUseName(use) + " (" + std::to_string(reach.counts[n]) + ")";
        }
        // The nodes' labels are the files' names, decoded once.
        const std::size_t fromNode = nodes.Of(reach.from);
        const std::size_t toNode = nodes.Of(to);
        drawing.edges.push_back({fromNode, toNode, SiteHref(links, strongest->site),
                                 drawing.nodes[fromNode].label + " to " + drawing.nodes[toNode].label + ": " + uses,
                                 LookOf(strongest->use), {}});
    }
    return drawing;
}

Drawing DependencyDrawing(const model::ProjectModel& model, const std::vector<FileUse>& uses, const DrawingLinks& links) {
    Drawing drawing;
    drawing.id = "filegraph";
    drawing.leftToRight = true;
    FileNodes nodes(model, links, drawing);
    for (const model::SourceFile& file : model.files) nodes.Of(file.id);
    for (const FileUse& use : uses) {
        const std::size_t from = nodes.Of(use.from);
        const std::size_t to = nodes.Of(use.to);
        drawing.edges.push_back({from, to, SiteHref(links, use.first),
                                 drawing.nodes[from].label + " uses " + drawing.nodes[to].label + " (" + Uses(use.uses) + ")",
                                 EdgeLook::Dependency, {}});
    }
    return drawing;
}

std::vector<std::string> FoldersOf(const Drawing& drawing) {
    std::vector<std::string> folders;
    for (const DrawnNode& node : drawing.nodes) {
        if (!node.folder.empty() && std::find(folders.begin(), folders.end(), node.folder) == folders.end()) {
            folders.push_back(node.folder);
        }
    }
    return folders;
}

Drawing FolderDrawing(const Drawing& whole, const std::function<std::string(const std::string& folder)>& folderHref) {
    Drawing drawing;
    drawing.id = whole.id;
    drawing.leftToRight = whole.leftToRight;
    std::map<std::string, std::size_t> folderNode;
    std::vector<std::size_t> nodeOf(whole.nodes.size());
    std::vector<std::size_t> files;  // by node of the folder drawing
    for (std::size_t n = 0; n < whole.nodes.size(); ++n) {
        const DrawnNode& node = whole.nodes[n];
        if (node.folder.empty()) {
            nodeOf[n] = drawing.nodes.size();
            drawing.nodes.push_back(node);
            files.push_back(1);
            continue;
        }
        const auto [at, added] = folderNode.try_emplace(node.folder, drawing.nodes.size());
        nodeOf[n] = at->second;
        if (added) {
            drawing.nodes.push_back({node.folder, folderHref(node.folder), {}, NodeLook::Module, {}});
            files.push_back(0);
        }
        ++files[at->second];
    }
    for (std::size_t n = 0; n < drawing.nodes.size(); ++n) {
        DrawnNode& node = drawing.nodes[n];
        if (node.tooltip.empty()) node.tooltip = node.label + ": " + std::to_string(files[n]) + " files";
    }
    // Merged in the order of the whole drawing's edges, so the same drawing gives the same bytes.
    std::map<std::tuple<std::size_t, std::size_t, EdgeLook>, std::size_t> merged;
    std::vector<std::size_t> counts;
    for (const DrawnEdge& edge : whole.edges) {
        const std::size_t from = nodeOf[edge.from];
        const std::size_t to = nodeOf[edge.to];
        if (from == to) continue;
        const auto [at, added] = merged.try_emplace({from, to, edge.look}, drawing.edges.size());
        if (added) {
            drawing.edges.push_back({from, to, edge.href, edge.tooltip, edge.look, {}});
            counts.push_back(0);
        }
        ++counts[at->second];
    }
    for (std::size_t e = 0; e < drawing.edges.size(); ++e) {
        DrawnEdge& edge = drawing.edges[e];
        if (counts[e] == 1) continue;
        edge.label = std::to_string(counts[e]);
        edge.tooltip = drawing.nodes[edge.from].label + " to " + drawing.nodes[edge.to].label + ": " + edge.label +
                       " edges (" + EdgeLookName(edge.look) + ")";
    }
    return drawing;
}

Drawing FolderPart(const Drawing& whole, const std::string& folder, std::string id) {
    Drawing drawing;
    drawing.id = std::move(id);
    drawing.leftToRight = whole.leftToRight;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> nodeOf(whole.nodes.size(), kNone);
    for (std::size_t n = 0; n < whole.nodes.size(); ++n) {
        if (whole.nodes[n].folder != folder) continue;
        nodeOf[n] = drawing.nodes.size();
        drawing.nodes.push_back(whole.nodes[n]);
        drawing.nodes.back().folder.clear();  // one folder needs no cluster
    }
    for (const DrawnEdge& edge : whole.edges) {
        if (nodeOf[edge.from] == kNone || nodeOf[edge.to] == kNone) continue;
        drawing.edges.push_back(edge);
        drawing.edges.back().from = nodeOf[edge.from];
        drawing.edges.back().to = nodeOf[edge.to];
    }
    return drawing;
}

}  // namespace pellorin::analysis
