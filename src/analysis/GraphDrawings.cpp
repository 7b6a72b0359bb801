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

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

struct Ends {
    std::size_t from = kNone;  // kNone: the edge is left out
    std::size_t to = kNone;
};

// The edges of `whole` between the nodes of `into` that `ends` gives for them: those of one kind
// between the same two become one, labelled with how many edges of the whole it stands for, in
// the order of the whole's edges, so that the same drawing gives the same bytes. An edge within
// one node is left out.
void AddMergedEdges(const Drawing& whole, Drawing& into, const std::function<Ends(const DrawnEdge&)>& ends) {
    std::map<std::tuple<std::size_t, std::size_t, EdgeLook>, std::size_t> merged;
    std::vector<bool> several;
    for (const DrawnEdge& edge : whole.edges) {
        const Ends at = ends(edge);
        if (at.from == kNone || at.to == kNone || at.from == at.to) continue;
        const auto [found, added] = merged.try_emplace({at.from, at.to, edge.look}, into.edges.size());
        if (added) {
            into.edges.push_back(edge);
            into.edges.back().from = at.from;
            into.edges.back().to = at.to;
            several.push_back(false);
        } else {
            into.edges[found->second].count += edge.count;
            several[found->second] = true;
        }
    }
    for (std::size_t e = 0; e < into.edges.size(); ++e) {
        if (!several[e]) continue;
        DrawnEdge& edge = into.edges[e];
        edge.label = std::to_string(edge.count);
        edge.tooltip = into.nodes[edge.from].label + " to " + into.nodes[edge.to].label + ": " + edge.label +
                       " edges (" + EdgeLookName(edge.look) + ")";
    }
}

// A node standing for a group of nodes of a bigger drawing.
DrawnNode GroupNode(std::string label, std::string href, std::size_t members, const char* noun) {
    std::string tooltip = label + ": " + std::to_string(members) + " " + noun;
    return {std::move(label), std::move(href), std::move(tooltip), NodeLook::Module, {}};
}

Drawing Empty(const Drawing& whole, std::string id) {
    Drawing drawing;
    drawing.id = std::move(id);
    drawing.leftToRight = whole.leftToRight;
    return drawing;
}

// The whole's nodes in the order of a walk along its edges either way, from its first node and
// then from each node not yet reached: what is linked comes together.
std::vector<std::size_t> WalkOrder(const Drawing& whole) {
    std::vector<std::vector<std::size_t>> linked(whole.nodes.size());
    for (const DrawnEdge& edge : whole.edges) {
        linked[edge.from].push_back(edge.to);
        linked[edge.to].push_back(edge.from);
    }
    std::vector<std::size_t> order;
    order.reserve(whole.nodes.size());
    std::vector<bool> reached(whole.nodes.size());
    for (std::size_t first = 0; first < whole.nodes.size(); ++first) {
        if (reached[first]) continue;
        reached[first] = true;
        order.push_back(first);
        for (std::size_t next = order.size() - 1; next < order.size(); ++next) {
            for (std::size_t node : linked[order[next]]) {
                if (reached[node]) continue;
                reached[node] = true;
                order.push_back(node);
            }
        }
    }
    return order;
}

// How parts of at most `most` nodes each split `whole`.
class Split {
public:
    Split(const Drawing& whole, const std::vector<std::size_t>& order, std::size_t most)
        : whole_(whole), partOf_(whole.nodes.size()), members_((order.size() + most - 1) / most) {
        for (std::size_t at = 0; at < order.size(); ++at) {
            partOf_[order[at]] = at / most;
            members_[at / most].push_back(order[at]);
        }
    }

    std::size_t Parts() const { return members_.size(); }

    Drawing Top(const PartNames& names) const {
        Drawing top = Empty(whole_, whole_.id);
        for (std::size_t p = 0; p < Parts(); ++p) top.nodes.push_back(Member(p, names));
        AddMergedEdges(whole_, top, [this](const DrawnEdge& edge) { return Ends{partOf_[edge.from], partOf_[edge.to]}; });
        return top;
    }

    // Part `p`, with a node for each other part it has edges with; or, where that is too many
    // edges, one node for all the others.
    Drawing Part(std::size_t p, const PartNames& names) const {
        Drawing part = Empty(whole_, names.id(p));
        std::vector<std::size_t> local(whole_.nodes.size(), kNone);
        for (std::size_t n : members_[p]) {
            local[n] = part.nodes.size();
            part.nodes.push_back(whole_.nodes[n]);
        }
        const std::size_t own = part.nodes.size();
        std::vector<std::size_t> other(Parts(), kNone);
        const auto ends = [&](bool each) {
            return [&, each](const DrawnEdge& edge) {
                if (local[edge.from] == kNone && local[edge.to] == kNone) return Ends{};
                const auto end = [&](std::size_t n) {
                    if (local[n] != kNone) return local[n];
                    std::size_t& node = other[each ? partOf_[n] : 0];
                    if (node == kNone) {
                        node = part.nodes.size();
                        part.nodes.push_back(each ? Member(partOf_[n], names)
                                                  : GroupNode("Other parts", {}, Parts() - 1, "parts"));
                    }
                    return node;
                };
                return Ends{end(edge.from), end(edge.to)};
            };
        };
        AddMergedEdges(whole_, part, ends(true));
        if (part.edges.size() <= kMostDrawnEdges) return part;
        part.nodes.resize(own);
        part.edges.clear();
        std::fill(other.begin(), other.end(), kNone);
        AddMergedEdges(whole_, part, ends(false));
        return part;
    }

private:
    DrawnNode Member(std::size_t p, const PartNames& names) const {
        return GroupNode(names.label(p), names.href(p), members_[p].size(), "nodes");
    }

    const Drawing& whole_;
    std::vector<std::size_t> partOf_;                // by node of the whole
    std::vector<std::vector<std::size_t>> members_;  // by part, in the walk's order
};

}  // namespace

Drawing FolderDrawing(const Drawing& whole, const std::function<std::string(const std::string& folder)>& folderHref) {
    Drawing drawing = Empty(whole, whole.id);
    std::map<std::string, std::size_t> folderNode;
    std::vector<std::size_t> nodeOf(whole.nodes.size());
    std::vector<std::size_t> files;  // by node of the folder drawing
    for (std::size_t n = 0; n < whole.nodes.size(); ++n) {
        const DrawnNode& node = whole.nodes[n];
        if (node.folder.empty()) {
            nodeOf[n] = drawing.nodes.size();
            drawing.nodes.push_back(node);
            files.push_back(0);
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
        if (files[n] != 0) drawing.nodes[n] = GroupNode(drawing.nodes[n].label, drawing.nodes[n].href, files[n], "files");
    }
    AddMergedEdges(whole, drawing, [&nodeOf](const DrawnEdge& edge) { return Ends{nodeOf[edge.from], nodeOf[edge.to]}; });
    return drawing;
}

Drawing FolderPart(const Drawing& whole, const std::string& folder, std::string id) {
    Drawing drawing = Empty(whole, std::move(id));
    std::vector<std::size_t> nodeOf(whole.nodes.size(), kNone);
    for (std::size_t n = 0; n < whole.nodes.size(); ++n) {
        if (whole.nodes[n].folder != folder) continue;
        nodeOf[n] = drawing.nodes.size();
        drawing.nodes.push_back(whole.nodes[n]);
        drawing.nodes.back().folder.clear();  // one folder needs no cluster
    }
    AddMergedEdges(whole, drawing, [&nodeOf](const DrawnEdge& edge) { return Ends{nodeOf[edge.from], nodeOf[edge.to]}; });
    return drawing;
}

DrawingParts PartsOf(const Drawing& whole, const PartNames& names) {
    const std::vector<std::size_t> order = WalkOrder(whole);
    // Parts as big as fit: two nodes always do, with at most two edges each way of each kind
    // between them and as many to the other parts.
    for (std::size_t most = kMostPartNodes;; most /= 2) {
        const Split split(whole, order, most);
        DrawingParts parts;
        bool fit = true;
        for (std::size_t p = 0; p < split.Parts() && fit; ++p) {
            parts.parts.push_back(split.Part(p, names));
            fit = parts.parts.back().edges.size() <= kMostDrawnEdges || most <= 2;
        }
        if (!fit) continue;
        parts.top = split.Top(names);
        return parts;
    }
}

}  // namespace pellorin::analysis
