#include "site/CallsData.h"

#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "site/Href.h"
#include "site/Html.h"

namespace pellorin::site {

namespace {

// Written as it is made rather than built as a tree first: a big project's tree would take many
// times the memory of its text.
class CallsData {
public:
    CallsData(std::string& out, const SiteMap& map, const model::ProjectModel& model,
              const analysis::ProjectAnalysis& analysis, const std::vector<std::string>& names)
        : out_(out), map_(map), model_(model), analysis_(analysis), names_(names) {}

    void Write() {
        out_ += "{\"files\":[";
        for (const model::SourceFile& file : model_.files) {
            if (file.id > 0) out_ += ',';
            out_ += '[';
            String(map_.File(file.id).name);
            out_ += ",[";
            for (const CodePart& part : map_.File(file.id).parts) {
                if (&part != &map_.File(file.id).parts.front()) out_ += ',';
                out_ += '[' + std::to_string(Page(part.page)) + ',' + std::to_string(part.firstLine) + ']';
            }
            out_ += "]]";
        }
        out_ += "],\"procedures\":{";
        std::vector<bool> written(model_.symbols.size());
        bool first = true;
        for (const analysis::CallEdge& edge : analysis_.calls.Edges()) {
            for (const model::SymbolId symbol : {edge.caller, edge.callee}) {
                if (written[symbol]) continue;
                written[symbol] = true;
                if (!first) out_ += ',';
                first = false;
                Procedure(symbol);
            }
        }
        out_ += "},\"pages\":[";
        for (std::size_t n = 0; n < pages_.size(); ++n) {
            if (n > 0) out_ += ',';
            String(RelativeHref("", pages_[n]));  // encoded as links are
        }
        out_ += "]}";
    }

private:
    void String(const std::string& text) { out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

    std::size_t Page(const std::string& page) {
        const auto [found, fresh] = pageIds_.try_emplace(page, pages_.size());
        if (fresh) pages_.push_back(page);
        return found->second;
    }

    void Procedure(model::SymbolId symbol) {
        out_ += '"' + std::to_string(symbol) + "\":[";
        String(names_[symbol]);
        out_ += ',' + std::to_string(Page(map_.DefinitionPage(symbol))) + ',';
        String(map_.DefinitionFragment(symbol));
        out_ += ',';
        Edges(analysis_.calls.Callees(symbol), false);
        out_ += ',';
        Edges(analysis_.calls.Callers(symbol), true);
        out_ += ']';
    }

    void Edges(const std::vector<const analysis::CallEdge*>& edges, bool callers) {
        out_ += '[';
        for (const analysis::CallEdge* edge : edges) {
            if (edge != edges.front()) out_ += ',';
            const analysis::UseSite& site = edge->sites.front();
            out_ += '[';
            for (const std::size_t value : {std::size_t{callers ? edge->caller : edge->callee}, std::size_t{site.file},
                                            std::size_t{site.line}, edge->sites.size()}) {
                AppendNumber(out_, value);
                out_ += ',';
            }
            out_.back() = ']';
        }
        out_ += ']';
    }

    std::string& out_;
    const SiteMap& map_;
    const model::ProjectModel& model_;
    const analysis::ProjectAnalysis& analysis_;
    const std::vector<std::string>& names_;
    std::vector<std::string> pages_;
    std::unordered_map<std::string, std::size_t> pageIds_;
};

}  // namespace

void AppendCallsData(std::string& out, const SiteMap& map, const model::ProjectModel& model,
                     const analysis::ProjectAnalysis& analysis, const std::vector<std::string>& names) {
    out += "window.pellorinCalls = ";
    CallsData(out, map, model, analysis, names).Write();
    out += ";\n";
}

}  // namespace pellorin::site
