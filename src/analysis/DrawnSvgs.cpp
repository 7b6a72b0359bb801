/*
 * Turns drawings into SVGs once, on first request. The constructor may hand the work to children;
 * the first Svgs call collects what they delivered and draws the rest itself. Each child result is
 * one string whose first character tells success from failure.
 */
#include <optional>
#include <string>
#include <utility>

#include "analysis/ChildLayouts.h"
#include "analysis/Drawing.h"

namespace pellorin::analysis {

std::string SizeRefusal(const Drawing& drawing) {
    if (drawing.edges.size() <= kMostDrawnEdges) return {};
    return std::to_string(drawing.edges.size()) + " edges are too many to draw legibly";
}

DrawnSvgs::DrawnSvgs(std::vector<Drawing> drawings, int processes) : drawings_(std::move(drawings)) {
    std::size_t edges = 0;
    for (const Drawing& drawing : drawings_) edges += drawing.edges.size();
    // The edges of all drawings are summed, so many small ones reach the threshold as well as one
    // big one.
    if (edges >= kLeastEdgesForChildren) children_ = LayOutInChildren(drawings_, processes);
}

const std::vector<DrawnSvg>& DrawnSvgs::Svgs() const {
    std::call_once(collected_, [this] {
        std::vector<std::optional<std::string>> delivered(drawings_.size());
        // Without children every entry stays nullopt, and the loop below draws them all here.
        if (children_) delivered = children_->Collect();
        children_.reset();
        svgs_.reserve(drawings_.size());
        for (std::size_t n = 0; n < drawings_.size(); ++n) {
            svgs_.push_back(delivered[n] ? DrawnSvgOfChildBytes(*delivered[n]) : DrawSvg(drawings_[n]));
        }
    });
    return svgs_;
}

// A drawn "abc" becomes "1abc"; a failure with the reason "bad" becomes "0bad".
std::string ChildBytesOf(const DrawnSvg& svg) { return (svg.drawn ? "1" : "0") + (svg.drawn ? svg.svg : svg.reason); }

DrawnSvg DrawnSvgOfChildBytes(const std::string& bytes) {
    // An empty string has no flag, and front() on it would be undefined.
    if (bytes.empty()) return {false, {}, "Graphviz could not draw the graph"};
    if (bytes.front() == '1') return {true, bytes.substr(1), {}};
    return {false, {}, bytes.substr(1)};
}

}  // namespace pellorin::analysis
