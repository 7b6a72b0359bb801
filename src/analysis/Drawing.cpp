/*
 * Words the refusal of a drawing with too many edges, and gives node and edge looks their class
 * names.
 */
#include "analysis/Drawing.h"

namespace pellorin::analysis {

std::string SizeRefusal(const Drawing& drawing) {
    // The limit itself still passes: 500 edges give an empty text, 501 a reason.
    if (drawing.edges.size() <= kMostDrawnEdges) return {};
    return std::to_string(drawing.edges.size()) + " edges are too many to draw legibly";
}

const char* NodeLookName(NodeLook look) {
    // Without a default case, compilers can warn about an enumerator that has no name here. The
    // return after the switch answers values outside the enum.
    switch (look) {
    case NodeLook::Form: return "form";
    case NodeLook::Module: return "module";
    case NodeLook::Class: return "class";
    case NodeLook::UserControl: return "usercontrol";
    case NodeLook::File: return "file";
    case NodeLook::Start: return "start";
    }
    return "";
}

const char* EdgeLookName(EdgeLook look) {
    switch (look) {
    case EdgeLook::Show: return "show";
    case EdgeLook::Load: return "load";
    case EdgeLook::Unload: return "unload";
    case EdgeLook::New: return "new";
    case EdgeLook::Use: return "use";
    case EdgeLook::Start: return "start";
    case EdgeLook::Dependency: return "dependency";
    }
    return "";
}

}  // namespace pellorin::analysis
