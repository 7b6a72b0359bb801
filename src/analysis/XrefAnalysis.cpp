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

template <class Json>
void AddFileAnalysis(const ProjectAnalysis& analysis, model::FileId file, Json& entry) {
    const FileMetrics& metrics = analysis.metrics.files[file];
    entry["metrics"] = {{"code", metrics.lines.code},
                        {"comment", metrics.lines.comment},
                        {"blank", metrics.lines.blank},
                        {"procedures", metrics.procedures.size()}};
}

void AppendSymbolAnalysisJson(std::string& out, const ProjectAnalysis& analysis, model::SymbolId symbol) {
    // Numbers and fixed names only: nothing to escape.
    out += ",\"liveness\":\"";
    out += LivenessName(analysis.liveness[symbol]);
    out += '"';
    if (HasBody(analysis.model->symbols[symbol].kind)) {
        out += ",\"complexity\":" + std::to_string(analysis.metrics.bySymbol[symbol].complexity) +
               ",\"nesting\":" + std::to_string(analysis.metrics.bySymbol[symbol].nesting);
    }
}

void AppendFormGraphJson(std::string& out, const ProjectAnalysis& analysis) {
    out += '[';
    for (const FormEdge& edge : analysis.formGraph.edges) {
        if (&edge != &analysis.formGraph.edges.front()) out += ',';
        // Numbers and fixed names only: nothing to escape.
        out += "{\"from\":" + std::to_string(edge.from) + ",\"to\":" + std::to_string(edge.to) + ",\"kind\":\"" +
               FormUseName(edge.use) + "\",\"file\":" + std::to_string(edge.site.file) +
               ",\"line\":" + std::to_string(edge.site.line) + "}";
    }
    out += ']';
}

template void AddFileAnalysis(const ProjectAnalysis&, model::FileId, nlohmann::json&);
template void AddFileAnalysis(const ProjectAnalysis&, model::FileId, nlohmann::ordered_json&);

void AddAnalysis(const ProjectAnalysis& analysis, nlohmann::json& xref) {
    const model::ProjectModel& model = *analysis.model;
    nlohmann::json& files = xref["files"];
    const std::vector<std::size_t> filePlaces = PlacesById(files, model.files.size());
    for (model::FileId n = 0; n < model.files.size(); ++n) AddFileAnalysis(analysis, n, files[filePlaces[n]]);
    nlohmann::json& symbols = xref["symbols"];
    const std::vector<std::size_t> symbolPlaces = PlacesById(symbols, model.symbols.size());
    for (model::SymbolId n = 0; n < model.symbols.size(); ++n) {
        std::string fields;
        AppendSymbolAnalysisJson(fields, analysis, n);
        symbols[symbolPlaces[n]].update(nlohmann::json::parse("{" + fields.substr(1) + "}"));
    }
    std::string formGraph;
    AppendFormGraphJson(formGraph, analysis);
    xref["formGraph"] = nlohmann::json::parse(formGraph);
}

}  // namespace pellorin::analysis
