#include "analysis/XrefAnalysis.h"

#include "analysis/SymbolKinds.h"

namespace pellorin::analysis {

namespace {

constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

// Where the entry of each id 0 .. count-1 stands in xref[key], made where missing.
std::vector<std::size_t> PlacesById(nlohmann::json& entries, std::size_t count) {
    if (!entries.is_array()) entries = nlohmann::json::array();
    std::vector<std::size_t> places(count, kMissing);
    for (std::size_t place = 0; place < entries.size(); ++place) {
        const auto id = entries[place].find("id");
        if (id == entries[place].end() || !id->is_number_integer()) continue;
        const auto n = id->get<long long>();
        if (n >= 0 && static_cast<std::size_t>(n) < count) places[static_cast<std::size_t>(n)] = place;
    }
    for (std::size_t n = 0; n < count; ++n) {
        if (places[n] != kMissing) continue;
        places[n] = entries.size();
        entries.push_back({{"id", n}});
    }
    return places;
}

}  // namespace

void AddAnalysis(const ProjectAnalysis& analysis, nlohmann::json& xref) {
    const model::ProjectModel& model = *analysis.model;
    nlohmann::json& files = xref["files"];
    const std::vector<std::size_t> filePlaces = PlacesById(files, model.files.size());
    for (std::size_t n = 0; n < model.files.size(); ++n) {
        const FileMetrics& metrics = analysis.metrics.files[n];
        files[filePlaces[n]]["metrics"] = {{"code", metrics.lines.code},
                                  {"comment", metrics.lines.comment},
                                  {"blank", metrics.lines.blank},
                                  {"procedures", metrics.procedures.size()}};
    }
    nlohmann::json& symbols = xref["symbols"];
    const std::vector<std::size_t> symbolPlaces = PlacesById(symbols, model.symbols.size());
    for (std::size_t n = 0; n < model.symbols.size(); ++n) {
        nlohmann::json& symbol = symbols[symbolPlaces[n]];
        symbol["liveness"] = LivenessName(analysis.liveness[n]);
        if (HasBody(model.symbols[n].kind)) {
            symbol["complexity"] = analysis.metrics.bySymbol[n].complexity;
            symbol["nesting"] = analysis.metrics.bySymbol[n].nesting;
        }
    }
    nlohmann::json& formGraph = xref["formGraph"] = nlohmann::json::array();
    for (const FormEdge& edge : analysis.formGraph.edges) {
        formGraph.push_back({{"from", edge.from},
                             {"to", edge.to},
                             {"kind", FormUseName(edge.use)},
                             {"file", edge.site.file},
                             {"line", edge.site.line}});
    }
}

}  // namespace pellorin::analysis
