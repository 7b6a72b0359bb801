#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ProcessPool.h"


namespace pellorin::analysis {

// How a node or an edge looks; each is a class name in the SVG ("node form", "edge show"), so
// that a style sheet can colour them.
enum class NodeLook : std::uint8_t { Form, Module, Class, UserControl, File, Start };
enum class EdgeLook : std::uint8_t { Show, Load, Unload, New, Use, Start, Dependency };

const char* NodeLookName(NodeLook look);  // "form", "module", ... "start"
const char* EdgeLookName(EdgeLook look);  // "show", ... "start", "dependency"

// Text is UTF-8 and taken as it is: the drawing escapes it.
struct DrawnNode {
    std::string label;
    std::string href;  // empty: no link
    std::string tooltip;
    NodeLook look;
    std::string folder;  // the top folder of its file, drawn as a cluster; empty: none
};

struct DrawnEdge {
    std::size_t from;  // index in the drawing's nodes
    std::size_t to;
    std::string href;
    std::string tooltip;
    EdgeLook look;
    std::string label;  // drawn beside the edge; empty: none
    std::size_t count = 1;  // how many edges of a bigger drawing it stands for
};

struct Drawing {
    std::string id;  // the SVG's id, and the prefix of its elements' ids: two drawings fit in one page
    bool leftToRight = false;
    std::vector<DrawnNode> nodes;
    std::vector<DrawnEdge> edges;
};

struct DrawnSvg {
    bool drawn = false;
    std::string svg;     // an <svg> element, without an XML prolog: it can stand inside HTML
    std::string reason;  // why it was not drawn
};

// Whether this build can lay graphs out (Graphviz was found when it was built).
bool CanDrawGraphs();

// Lays `drawing` out with Graphviz in this process (dot, or neato for nodes on a circle) and draws
// it as SVG. The same drawing
// gives the same bytes: text sizes are estimated, not measured in fonts the machine may or may
// not have, and nothing that names the Graphviz version or the time is kept. Safe to call from
// several threads: Graphviz itself is not, so calls take turns. A drawing of more than
// kMostDrawnEdges edges is not drawn: it would take long and show nothing one could read.
DrawnSvg DrawSvg(const Drawing& drawing);

// Beyond this a drawing is a blot, and dot's layout time grows faster than its edges.
inline constexpr std::size_t kMostDrawnEdges = 500;

// Child processes that lay drawings out side by side, as Graphviz cannot on threads: forked when
// made, so made before the project is read, while this process is small. None in a build without
// Graphviz, or for fewer than two processes.
class DrawingProcesses {
public:
    explicit DrawingProcesses(int processes);
    ~DrawingProcesses();
    DrawingProcesses(const DrawingProcesses&) = delete;
    DrawingProcesses& operator=(const DrawingProcesses&) = delete;

    std::size_t Size() const;
    // By drawing, what DrawSvg gives, from the children, or from this process for any they did not
    // lay out. Safe to call from several threads: calls take turns.
    std::vector<DrawnSvg> DrawAll(const std::vector<Drawing>& drawings) const;

private:
    std::unique_ptr<ProcessPool> pool_;
    mutable std::mutex turn_;
};

// Why DrawSvg refuses a drawing for its size ("612 edges are too many to draw legibly"); empty
// when it does not.
std::string SizeRefusal(const Drawing& drawing);

}  // namespace pellorin::analysis
