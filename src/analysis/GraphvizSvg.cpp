// The drawing of a build with Graphviz: cgraph holds the graph, gvc lays it out with dot and
// renders it with the core SVG renderer, all in this process.
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/gvplugin.h>
#include <graphviz/gvplugin_textlayout.h>
#include <graphviz/textspan.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <string_view>

#include "analysis/Drawing.h"
#include "analysis/DrawingPool.h"
#include "platform/PathText.h"
#include "platform/Utf8Text.h"

// Graphviz reads its plugin configuration into memory it never frees, and the context that reads
// it lives as long as the process; dot's layout of clusters keeps a little more. Debian builds the
// libraries without frame pointers, so their leaks are known by the library they stand in.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLORIN_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PELLORIN_LEAK_CHECKED)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:gvconfig\nleak:libgvc.so\nleak:libcgraph.so\nleak:libgvplugin_dot_layout.so\n";
}
// What was left to Graphviz is no news on a program's standard error.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace pellorin::analysis {

namespace {

// Text sizes from the number of characters, so that a layout does not depend on the fonts a
// machine has (Graphviz would ask Pango and fontconfig otherwise). Generous for sans-serif faces.
boolean EstimateText(textspan_t* span, char**) {
    const std::size_t characters = CharacterCount(span->str);
    const double size = span->font->size;
    span->size.x = static_cast<double>(characters) * size * 0.6;
    span->size.y = size * 1.2;
    span->yoffset_layout = 0;
    span->yoffset_centerline = size * 0.1;
    span->layout = nullptr;
    span->free_layout = nullptr;
    return true;
}

gvtextlayout_engine_t estimatedTextEngine{EstimateText};
gvplugin_installed_t estimatedTextTypes[] = {{0, "textlayout", 100, &estimatedTextEngine, nullptr},
                                             {0, nullptr, 0, nullptr, nullptr}};
gvplugin_api_t estimatedTextApis[] = {{API_textlayout, estimatedTextTypes}, {static_cast<api_t>(0), nullptr}};
char estimatedTextName[] = "pellorin";
gvplugin_library_t estimatedTextLibrary{estimatedTextName, estimatedTextApis};
const lt_symlist_t builtins[] = {{"gvplugin_pellorin_LTX_library", &estimatedTextLibrary}, {nullptr, nullptr}};

std::mutex graphvizTurn;
bool aloneInProcess = false;  // in a child of StartDrawingPool: no thread to take turns with

// Graphviz's warnings (a label it would read as Latin-1, a layout it adjusted) are its own
// business; its errors still reach standard error.
GVC_t* Context() {
    static GVC_t* context = [] {
        agseterr(AGERR);
        return gvContextPlugins(builtins, 1);
    }();
    return context;
}

// Graphviz expands \N, \G, \L ... in labels and links, and keeps entities as they are; a doubled
// backslash is one in a label.
std::string LabelText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '&') {
            out += "&amp;";
        } else {
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

// A link goes into the SVG as it is given to Graphviz: what XML or Graphviz would read is
// percent-encoded, and & is written as an entity.
std::string HrefText(std::string_view href) {
    std::string out;
    for (char c : href) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (byte <= 0x20 || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || byte == 0x7F) {
            AppendPercentByte(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

// A tooltip as the SVG's attribute holds it. Tooltips are not given to Graphviz, which would
// expand \G, \N, \E ... in them with no escape that undoes it: each is a placeholder there.
std::string TooltipAttribute(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '-': out += "&#45;"; break;  // as Graphviz writes it, so that "--" never reads as a comment
        default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

constexpr std::string_view kTooltipPlaceholder = "xlink:title=\"pellorinTooltip";

const char* ShapeOf(NodeLook look) {
    switch (look) {
    case NodeLook::Module: return "folder";
    case NodeLook::Class: return "component";
    case NodeLook::UserControl: return "box3d";
    case NodeLook::File: return "note";
    case NodeLook::Start: return "oval";
    case NodeLook::Form: break;
    }
    return "box";
}

const char* StyleOf(EdgeLook look) {
    switch (look) {
    case EdgeLook::Show:
    case EdgeLook::Start: return "bold";
    case EdgeLook::Unload: return "dashed";
    case EdgeLook::Use: return "dotted";
    default: return "solid";
    }
}

class GraphBuilder {
public:
    explicit GraphBuilder(const Drawing& drawing) : drawing_(drawing) {
        graph_ = agopen(Text(drawing.id.empty() ? "graph" : drawing.id), Agdirected, nullptr);
        Set(graph_, "id", drawing.id);
        Set(graph_, "rankdir", drawing.leftToRight ? "LR" : "TB");
        Set(graph_, "nodesep", "0.3");
        Set(graph_, "ranksep", "0.45");
        // dot's network simplex and crossing reduction grow fast with the edges: bounded, and
        // more so for a big drawing, big graphs are laid out in seconds rather than hours, and small
        // ones as well as ever.
        Set(graph_, "nslimit", "2");
        Set(graph_, "nslimit1", "2");
        Set(graph_, "mclimit", drawing.edges.size() > kMostCurvedEdges * 2 ? "0.1" : "0.3");
        // Routing curves round every node is most of the time of a dense drawing, which is a
        // tangle either way: its edges are drawn straight.
        if (drawing.edges.size() > kMostCurvedEdges) Set(graph_, "splines", "line");
        agattr(graph_, AGNODE, Text("fontname"), Text("Helvetica,Arial,sans-serif"));
        agattr(graph_, AGNODE, Text("fontsize"), Text("11"));
        agattr(graph_, AGNODE, Text("shape"), Text("box"));
        agattr(graph_, AGNODE, Text("style"), Text("rounded"));
        agattr(graph_, AGNODE, Text("height"), Text("0.3"));
        agattr(graph_, AGEDGE, Text("arrowsize"), Text("0.7"));
        agattr(graph_, AGEDGE, Text("fontname"), Text("Helvetica,Arial,sans-serif"));
        agattr(graph_, AGEDGE, Text("fontsize"), Text("10"));
        agattr(graph_, AGRAPH, Text("fontname"), Text("Helvetica,Arial,sans-serif"));
        agattr(graph_, AGRAPH, Text("fontsize"), Text("11"));
        // Ranks laid out across clusters, so that a folder does not stretch the graph to its own width.
        Set(graph_, "newrank", "true");
        for (std::size_t n = 0; n < drawing.nodes.size(); ++n) AddNode(n);
        if (Dense()) {
            Set(graph_, "outputorder", "edgesfirst");  // the names over the lines
            PlaceOnACircle();
        } else {
            WrapRanks();
        }
    }
    ~GraphBuilder() { agclose(graph_); }
    GraphBuilder(const GraphBuilder&) = delete;
    GraphBuilder& operator=(const GraphBuilder&) = delete;

    Agraph_t* Graph() const { return graph_; }

    // Nodes that nearly all reach each other make a knot however they are ranked, and ranking them
    // costs dot most of a big drawing's time: they are set on a circle, where every node and its
    // link stay in sight, and neato only draws the edges between them.
    bool Dense() const {
        return drawing_.edges.size() > kMostCurvedEdges && drawing_.edges.size() > kDenseEdgesPerNode * drawing_.nodes.size();
    }
    const char* Engine() const { return Dense() ? "neato" : "dot"; }

    // The rendered SVG with every tooltip's placeholder replaced by the tooltip.
    std::string WithTooltips(std::string_view svg) const {
        std::string out;
        out.reserve(svg.size());
        for (std::size_t at = svg.find(kTooltipPlaceholder); at != std::string_view::npos;
             at = svg.find(kTooltipPlaceholder)) {
            out += svg.substr(0, at);
            svg.remove_prefix(at + kTooltipPlaceholder.size());
            std::size_t n = 0;
            while (!svg.empty() && svg.front() >= '0' && svg.front() <= '9') {
                n = n * 10 + static_cast<std::size_t>(svg.front() - '0');
                svg.remove_prefix(1);
            }
            out += "xlink:title=\"";
            out += n < tooltips_.size() ? TooltipAttribute(tooltips_[n]) : std::string();
        }
        out += svg;
        return out;
    }

private:
    // Graphviz takes char* it does not change.
    char* Text(std::string_view text) {
        texts_.emplace_back(text);
        return texts_.back().data();
    }
    void Set(void* object, std::string_view name, std::string_view value) {
        agsafeset(object, Text(name), Text(value), Text(""));
    }
    std::string Id(char kind, std::size_t n) const { return drawing_.id + "_" + kind + std::to_string(n); }

    void SetTooltip(void* object, std::string_view tooltip) {
        const std::string_view placeholder = kTooltipPlaceholder.substr(kTooltipPlaceholder.find('"') + 1);
        Set(object, "tooltip", std::string(placeholder) + std::to_string(tooltips_.size()));
        tooltips_.emplace_back(tooltip);
    }

    void AddNode(std::size_t n) {
        const DrawnNode& drawn = drawing_.nodes[n];
        Agnode_t* node = agnode(ClusterOf(drawn.folder), Text("n" + std::to_string(n)), 1);
        nodes_.push_back(node);
        Set(node, "id", Id('n', n));
        Set(node, "class", NodeLookName(drawn.look));
        Set(node, "label", LabelText(drawn.label));
        SetTooltip(node, drawn.tooltip.empty() ? drawn.label : drawn.tooltip);
        if (!drawn.href.empty()) Set(node, "href", HrefText(drawn.href));
        Set(node, "shape", ShapeOf(drawn.look));
        if (drawn.look != NodeLook::Form) Set(node, "style", "solid");
        if (drawn.look == NodeLook::Start) Set(node, "peripheries", "2");
    }

    // The subgraph of a folder's files, made when its first file is added; the graph itself for
    // none, and for a drawing on a circle, where a folder's box would span it.
    Agraph_t* ClusterOf(const std::string& folder) {
        if (folder.empty() || Dense()) return graph_;
        for (const auto& [name, cluster] : clusters_) {
            if (name == folder) return cluster;
        }
        Agraph_t* cluster = agsubg(graph_, Text("cluster_" + std::to_string(clusters_.size())), 1);
        Set(cluster, "label", LabelText(folder));
        Set(cluster, "id", drawing_.id + "_c" + std::to_string(clusters_.size()));
        Set(cluster, "class", "folder");
        Set(cluster, "style", "dashed");
        clusters_.emplace_back(folder, cluster);
        return cluster;
    }

    void AddEdge(std::size_t n) {
        const DrawnEdge& drawn = drawing_.edges[n];
        Agnode_t* tail = tails_.at(n) == nullptr ? nodes_[drawn.from] : tails_[n];
        Agnode_t* head = heads_.at(n) == nullptr ? nodes_[drawn.to] : heads_[n];
        Agedge_t* edge = agedge(graph_, tail, head, Text("e" + std::to_string(n)), 1);
        Set(edge, "id", Id('e', n));
        Set(edge, "class", EdgeLookName(drawn.look));
        Set(edge, "style", StyleOf(drawn.look));
        if (!drawn.tooltip.empty()) SetTooltip(edge, drawn.tooltip);
        if (!drawn.href.empty()) Set(edge, "href", HrefText(drawn.href));
        if (heads_[n] != nullptr) {
            Set(edge, "arrowhead", "none");  // the trunk it joins ends in the arrow
        } else if (drawn.look == EdgeLook::Unload) {
            Set(edge, "arrowhead", "tee");
        }
        if (!drawn.label.empty()) Set(edge, "label", LabelText(drawn.label));
    }

    // A rank of many nodes is wrapped to fit a screen rather than drawn as one long strip: the leaves
    // of a node hang from it in rows along a trunk, and nodes without edges are chained, a folder's
    // own together, with invisible edges. Then the edges are added.
    void WrapRanks() {
        std::vector<std::size_t> in(drawing_.nodes.size());
        std::vector<std::size_t> out(drawing_.nodes.size());
        for (const DrawnEdge& edge : drawing_.edges) {
            if (edge.from == edge.to) continue;
            ++out[edge.from];
            ++in[edge.to];
        }
        tails_.assign(drawing_.edges.size(), nullptr);
        heads_.assign(drawing_.edges.size(), nullptr);
        HangLeaves(in, out);
        for (std::size_t n = 0; n < drawing_.edges.size(); ++n) AddEdge(n);
        std::vector<std::vector<std::size_t>> alone;  // by cluster, the nodes without edges
        std::vector<std::string> folders;
        for (std::size_t n = 0; n < drawing_.nodes.size(); ++n) {
            if (in[n] != 0 || out[n] != 0) continue;
            const std::string& folder = drawing_.nodes[n].folder;
            const auto at = static_cast<std::size_t>(std::find(folders.begin(), folders.end(), folder) - folders.begin());
            if (at == folders.size()) {
                folders.push_back(folder);
                alone.emplace_back();
            }
            alone[at].push_back(n);
        }
        for (const std::vector<std::size_t>& nodes : alone) Chain(nodes);
    }

    // A leaf below a node is reached by it alone and reaches nothing (a form only it shows); one
    // above reaches it alone and nothing reaches it (a file that uses one module only). Many leaves
    // of one kind of edge make rows: the first row's edges go to the node as they are, and each
    // further row hangs from a junction one rank further along a trunk, so that their edges do
    // not all cross the ranks between, each taking room there.
    void HangLeaves(const std::vector<std::size_t>& in, const std::vector<std::size_t>& out) {
        std::map<std::tuple<std::size_t, bool, EdgeLook>, std::vector<std::size_t>> fans;  // by node, below, kind
        for (std::size_t e = 0; e < drawing_.edges.size(); ++e) {
            const DrawnEdge& edge = drawing_.edges[e];
            if (edge.from == edge.to) continue;
            if (in[edge.to] == 1 && out[edge.to] == 0) {
                fans[{edge.from, true, edge.look}].push_back(e);
            } else if (out[edge.from] == 1 && in[edge.from] == 0) {
                fans[{edge.to, false, edge.look}].push_back(e);
            }
        }
        for (const auto& [fan, edges] : fans) {
            const auto& [node, below, look] = fan;
            const std::size_t rows = RanksFor(edges.size());
            if (rows == 1) continue;
            const std::size_t across = (edges.size() + rows - 1) / rows;
            Agnode_t* trunk = nodes_[node];
            for (std::size_t i = across; i < edges.size(); ++i) {
                if (i % across == 0) {
                    Agnode_t* junction = Junction();
                    // The arrow is drawn where the trunk reaches the node above it.
                    if (below) {
                        Trunk(trunk, junction, look, false);
                    } else {
                        Trunk(junction, trunk, look, trunk == nodes_[node]);
                    }
                    trunk = junction;
                }
                (below ? tails_ : heads_)[edges[i]] = trunk;
            }
        }
    }

    Agnode_t* Junction() {
        Agnode_t* junction = agnode(graph_, Text("j" + std::to_string(junctions_)), 1);
        Set(junction, "id", Id('j', junctions_++));
        Set(junction, "class", "junction");
        Set(junction, "shape", "point");
        Set(junction, "width", "0.03");
        Set(junction, "height", "0.03");
        Set(junction, "label", "");
        return junction;
    }

    void Trunk(Agnode_t* from, Agnode_t* to, EdgeLook look, bool arrow) {
        Agedge_t* trunk = agedge(graph_, from, to, Text("t" + std::to_string(trunks_)), 1);
        Set(trunk, "id", Id('t', trunks_++));
        Set(trunk, "class", std::string("trunk ") + EdgeLookName(look));
        Set(trunk, "style", StyleOf(look));
        if (!arrow) {
            Set(trunk, "arrowhead", "none");
        } else if (look == EdgeLook::Unload) {
            Set(trunk, "arrowhead", "tee");
        }
    }

    // Around the circle in the drawing's order, from the top clockwise, each node given an arc as
    // wide as its label and a gap; positions pinned, in inches.
    void PlaceOnACircle() {
        std::vector<double> widths;
        double around = 0;
        for (const DrawnNode& node : drawing_.nodes) {
            widths.push_back((static_cast<double>(CharacterCount(node.label)) * 11 * 0.6 + 16) / 72);
            around += widths.back() + kCircleGap;
        }
        constexpr double kPi = 3.14159265358979323846;
        const double radius = std::max(1.0, around / (2 * kPi));
        double along = 0;
        for (std::size_t n = 0; n < drawing_.nodes.size(); ++n) {
            const double angle = (along + (widths[n] + kCircleGap) / 2) / radius;
            along += widths[n] + kCircleGap;
            char pos[64];
            std::snprintf(pos, sizeof pos, "%.3f,%.3f!", radius * std::sin(angle), radius * std::cos(angle));
            Set(nodes_[n], "pos", pos);
        }
        tails_.assign(drawing_.edges.size(), nullptr);
        heads_.assign(drawing_.edges.size(), nullptr);
        for (std::size_t n = 0; n < drawing_.edges.size(); ++n) AddEdge(n);
    }

    // How many ranks `count` nodes of one rank are spread over, none for a few: as many as make a
    // block that a screen shows whole. A node is about twice as wide as a rank is deep, and across
    // ranks left to right a rank is a column as wide as a name.
    std::size_t RanksFor(std::size_t count) const {
        if (count <= kWidestRank) return 1;
        const std::size_t square = drawing_.leftToRight ? count / 2 : count * 2;
        std::size_t ranks = 1;
        while (ranks * ranks < square) ++ranks;
        return std::min(ranks, count);
    }

    void Chain(const std::vector<std::size_t>& nodes) {
        const std::size_t ranks = RanksFor(nodes.size());
        if (ranks == 1) return;
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
            if ((i + 1) % ranks == 0) continue;
            Agedge_t* link = agedge(graph_, nodes_[nodes[i]], nodes_[nodes[i + 1]], Text("w" + std::to_string(links_++)), 1);
            Set(link, "style", "invis");
        }
    }

    static constexpr std::size_t kWidestRank = 12;
    static constexpr std::size_t kMostCurvedEdges = 100;
    static constexpr std::size_t kDenseEdgesPerNode = 4;
    static constexpr double kCircleGap = 0.3;  // inches between two nodes on a circle

    const Drawing& drawing_;
    Agraph_t* graph_;
    std::vector<Agnode_t*> tails_;  // by edge, where it starts instead of its node: a junction of a trunk
    std::vector<Agnode_t*> heads_;  // by edge, where it ends instead
    std::size_t junctions_ = 0;
    std::size_t trunks_ = 0;
    std::size_t links_ = 0;  // the invisible edges made
    std::vector<Agnode_t*> nodes_;
    std::vector<std::pair<std::string, Agraph_t*>> clusters_;  // few: a project has a handful of top folders
    std::deque<std::string> texts_;
    std::vector<std::string> tooltips_;  // by the number of their placeholders
};

// The <svg> element alone: no prolog, no DOCTYPE, and no comments (one names the Graphviz version).
std::string SvgElement(std::string_view rendered) {
    const std::size_t start = rendered.find("<svg");
    if (start == std::string_view::npos) return {};
    rendered.remove_prefix(start);
    std::string out;
    out.reserve(rendered.size());
    for (std::size_t at = 0; at < rendered.size();) {
        if (rendered.compare(at, 4, "<!--") == 0) {
            const std::size_t end = rendered.find("-->", at);
            at = end == std::string_view::npos ? rendered.size() : end + 3;
            if (at < rendered.size() && rendered[at] == '\n') ++at;
            continue;
        }
        out += rendered[at++];
    }
    return out;
}

// Graphviz's turn taken: no other thread is in it.
DrawnSvg DrawInTurn(const Drawing& drawing) {
    GVC_t* context = Context();
    if (context == nullptr) return {false, {}, "Graphviz could not be started"};
    GraphBuilder builder(drawing);
    if (gvLayout(context, builder.Graph(), builder.Engine()) != 0) return {false, {}, "Graphviz could not lay the graph out"};
    char* data = nullptr;
    unsigned int length = 0;
    const int rendered = gvRenderData(context, builder.Graph(), "svg:svg:core", &data, &length);
    DrawnSvg svg;
    if (rendered == 0 && data != nullptr) svg.svg = builder.WithTooltips(SvgElement(std::string_view(data, length)));
    gvFreeRenderData(data);
    gvFreeLayout(context, builder.Graph());
    if (svg.svg.empty()) return {false, {}, "Graphviz could not draw the graph"};
    svg.drawn = true;
    return svg;
}

}  // namespace

bool CanDrawGraphs() { return true; }

DrawnSvg DrawSvg(const Drawing& drawing) {
    if (std::string refusal = SizeRefusal(drawing); !refusal.empty()) return {false, {}, std::move(refusal)};
    std::unique_lock<std::mutex> turn(graphvizTurn, std::defer_lock);
    if (!aloneInProcess) turn.lock();
    return DrawInTurn(drawing);
}

std::unique_ptr<ProcessPool> StartDrawingPool(int processes) {
    // Forked with the turn held, so that no child starts from a Graphviz that another thread is
    // halfway through; a child's copy of the turn is never released, and not needed.
    const std::lock_guard<std::mutex> turn(graphvizTurn);
    Context();  // read once here rather than in each child
    return std::make_unique<ProcessPool>(processes, [](std::string_view request) {
        aloneInProcess = true;
        return DrawnSvgBytes(DrawSvg(DrawingOfBytes(request)));
    });
}

}  // namespace pellorin::analysis
