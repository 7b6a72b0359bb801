/*
 * Has drawings laid out by a pool of child processes, and draws in this process whatever the pool
 * leaves unanswered. A drawing travels as a CBOR array and its result comes back as text behind a
 * one-byte mark. The arrays carry no field names, so the writing and the reading function must
 * agree on the order of the fields and change together.
 */
#include <cstdint>
#include <nlohmann/json.hpp>

#include "analysis/DrawingPool.h"

namespace pellorin::analysis {

// For one process or fewer pool_ stays null, Size() is 0 and DrawAll does all the work here.
DrawingProcesses::DrawingProcesses(int processes) : pool_(processes > 1 ? StartDrawingPool(processes) : nullptr) {}

DrawingProcesses::~DrawingProcesses() = default;

std::size_t DrawingProcesses::Size() const { return pool_ ? pool_->Size() : 0; }

std::vector<DrawnSvg> DrawingProcesses::DrawAll(const std::vector<Drawing>& drawings) const {
    // One empty optional for each drawing, so that without a pool every one takes the DrawSvg path
    // below.
    std::vector<std::optional<std::string>> answers(drawings.size());
    if (Size() > 0) {
        std::vector<std::string> requests;
        requests.reserve(drawings.size());
        for (const Drawing& drawing : drawings) requests.push_back(DrawingBytes(drawing));
        // Taken after the requests are encoded and released before the results are decoded, so
        // threads wait only for the pool.
        const std::lock_guard<std::mutex> turn(turn_);
        answers = pool_->Answers(requests);
    }
    std::vector<DrawnSvg> svgs;
    svgs.reserve(drawings.size());
    for (std::size_t n = 0; n < drawings.size(); ++n) {
        // Answers are matched to drawings by index, which keeps the results in the caller's order.
        svgs.push_back(answers[n] ? DrawnSvgOfBytes(*answers[n]) : DrawSvg(drawings[n]));
    }
    return svgs;
}

// CBOR through nlohmann-json: compact, and a text passes as the bytes it is.
std::string DrawingBytes(const Drawing& drawing) {
    nlohmann::json nodes = nlohmann::json::array();
    for (const DrawnNode& node : drawing.nodes) {
        // A brace list that starts with a plain text becomes a JSON array, read back by position
        // in DrawingOfBytes.
        nodes.push_back({node.label, node.href, node.tooltip, static_cast<int>(node.look), node.folder});
    }
    nlohmann::json edges = nlohmann::json::array();
    for (const DrawnEdge& edge : drawing.edges) {
        edges.push_back({edge.from, edge.to, edge.href, edge.tooltip, static_cast<int>(edge.look), edge.label, edge.count});
    }
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(nlohmann::json{drawing.id, drawing.leftToRight, nodes, edges});
    return std::string(bytes.begin(), bytes.end());
}

Drawing DrawingOfBytes(std::string_view bytes) {
    const nlohmann::json whole = nlohmann::json::from_cbor(bytes.begin(), bytes.end());
    Drawing drawing;
    drawing.id = whole.at(0).get<std::string>();
    drawing.leftToRight = whole.at(1).get<bool>();
    // at() throws when an element is missing, where [] on a const array would not check the index.
    for (const nlohmann::json& node : whole.at(2)) {
        drawing.nodes.push_back({node.at(0).get<std::string>(), node.at(1).get<std::string>(), node.at(2).get<std::string>(),
                                 static_cast<NodeLook>(node.at(3).get<int>()), node.at(4).get<std::string>()});
    }
    for (const nlohmann::json& edge : whole.at(3)) {
        drawing.edges.push_back({edge.at(0).get<std::size_t>(), edge.at(1).get<std::size_t>(), edge.at(2).get<std::string>(),
                                 edge.at(3).get<std::string>(), static_cast<EdgeLook>(edge.at(4).get<int>()),
                                 edge.at(5).get<std::string>(), edge.at(6).get<std::size_t>()});
    }
    return drawing;
}

std::string DrawnSvgBytes(const DrawnSvg& svg) { return (svg.drawn ? "1" : "0") + (svg.drawn ? svg.svg : svg.reason); }

DrawnSvg DrawnSvgOfBytes(std::string_view bytes) {
    // DrawnSvgBytes writes at least its mark, so empty bytes cannot come from it and are taken as
    // a failed drawing.
    if (bytes.empty()) return {false, {}, "Graphviz could not draw the graph"};
    if (bytes.front() == '1') return {true, std::string(bytes.substr(1)), {}};
    return {false, {}, std::string(bytes.substr(1))};
}

}  // namespace pellorin::analysis
