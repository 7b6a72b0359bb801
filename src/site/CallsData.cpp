#include "site/CallsData.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "site/AnalysisView.h"
#include "site/Href.h"

namespace pellorin::site {

namespace {

using nlohmann::json;

class CallsData {
public:
    CallsData(const SiteMap& map, const model::ProjectModel& model, const analysis::ProjectAnalysis& analysis)
        : map_(map), model_(model), analysis_(analysis) {}

    json Make() {
        json files = json::array();
        for (const model::SourceFile& file : model_.files) {
            json parts = json::array();
            for (const CodePart& part : map_.File(file.id).parts) parts.push_back({Page(part.page), part.firstLine});
            files.push_back({map_.File(file.id).name, std::move(parts)});
        }
        json procedures = json::object();
        for (const analysis::CallEdge& edge : analysis_.calls.Edges()) {
            for (const model::SymbolId symbol : {edge.caller, edge.callee}) {
                if (!procedures.contains(std::to_string(symbol))) procedures[std::to_string(symbol)] = Procedure(symbol);
            }
        }
        return {{"pages", std::move(pages_)}, {"files", std::move(files)}, {"procedures", std::move(procedures)}};
    }

private:
    std::size_t Page(const std::string& page) {
        const auto [found, fresh] = pageIds_.try_emplace(page, pageIds_.size());
        if (fresh) pages_.push_back(RelativeHref("", page));  // encoded as links are
        return found->second;
    }

    json Procedure(model::SymbolId symbol) {
        json callees = json::array();
        for (const analysis::CallEdge* edge : analysis_.calls.Callees(symbol)) callees.push_back(Edge(*edge, edge->callee));
        json callers = json::array();
        for (const analysis::CallEdge* edge : analysis_.calls.Callers(symbol)) callers.push_back(Edge(*edge, edge->caller));
        return {QualifiedName(map_, model_, symbol), Page(map_.DefinitionPage(symbol)), map_.DefinitionFragment(symbol), std::move(callees),
                std::move(callers)};
    }

    static json Edge(const analysis::CallEdge& edge, model::SymbolId other) {
        const analysis::UseSite& first = edge.sites.front();
        return {other, first.file, first.line, edge.sites.size()};
    }

    const SiteMap& map_;
    const model::ProjectModel& model_;
    const analysis::ProjectAnalysis& analysis_;
    json pages_ = json::array();
    std::unordered_map<std::string, std::size_t> pageIds_;
};

}  // namespace

void AppendCallsData(std::string& out, const SiteMap& map, const model::ProjectModel& model,
                     const analysis::ProjectAnalysis& analysis) {
    out += "window.pellorinCalls = ";
    out += CallsData(map, model, analysis).Make().dump(-1, ' ', false, json::error_handler_t::replace);
    out += ";\n";
}

}  // namespace pellorin::site
