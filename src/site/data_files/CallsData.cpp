#include "site/data_files/CallsData.h"

#include "site/data_files/JsonText.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

namespace {

// Procedures a piece; written as they are made rather than built as a tree first.
constexpr std::size_t kProceduresAPiece = 2'000;

void AppendEdges(std::string& out, const std::vector<const analysis::CallEdge*>& edges, bool callers) {
    out += '[';
    for (const analysis::CallEdge* edge : edges) {
        if (edge != edges.front()) out += ',';
        const analysis::UseSite& site = edge->sites.front();
        out += '[';
        for (const std::size_t value : {std::size_t{callers ? edge->caller : edge->callee}, std::size_t{site.file},
                                        std::size_t{site.line}, edge->sites.size()}) {
            AppendNumber(out, value);
            out += ',';
        }
        out.back() = ']';
    }
    out += ']';
}

}  // namespace

CallsData::CallsData(const SiteMap& map, const model::ProjectModel& model, const analysis::ProjectAnalysis& analysis) {
    for (model::SymbolId id = 0; id < model.symbols.size(); ++id) {
        if (analysis.calls.HasCallees(id) || analysis.calls.HasCallers(id)) procedures_.push_back(id);
    }
    for (std::size_t first = 0; first < procedures_.size(); first += kProceduresAPiece) pieceStarts_.push_back(first);
    if (pieceStarts_.empty()) pieceStarts_.push_back(0);
    std::size_t pages = 0;
    for (const model::SourceFile& file : model.files) {
        firstPage_.push_back(pages);
        pages += map.File(file.id).parts.size();
    }
}

void CallsData::AppendPiece(std::string& out, std::size_t piece, const SiteMap& map, const model::ProjectModel& model,
                            const analysis::ProjectAnalysis& analysis, const std::vector<std::string>& names) const {
    if (piece == 0) {
        out += "window.pellorinCalls = {\"files\":[";
        for (const model::SourceFile& file : model.files) {
            if (file.id > 0) out += ',';
            out += '[';
            AppendJsonString(out, map.File(file.id).name);
            out += ",[";
            for (std::size_t part = 0; part < map.File(file.id).parts.size(); ++part) {
                out += part == 0 ? "[" : ",[";
                AppendNumber(out, firstPage_[file.id] + part);
                out += ',';
                AppendNumber(out, map.File(file.id).parts[part].firstLine);
                out += ']';
            }
            out += "]]";
        }
        out += "],\"procedures\":{";
    }
    if (piece + 1 == PieceCount()) {
        out += "},\"pages\":[";
        for (const model::SourceFile& file : model.files) {
            for (const CodePart& part : map.File(file.id).parts) {
                if (file.id > 0 || &part != &map.File(file.id).parts.front()) out += ',';
                AppendJsonString(out, RelativeHref("", part.page));  // encoded as links are
            }
        }
        out += "]};\n";
        return;
    }
    const std::size_t end = piece + 1 < pieceStarts_.size() ? pieceStarts_[piece + 1] : procedures_.size();
    for (std::size_t n = pieceStarts_[piece]; n < end; ++n) {
        const model::SymbolId symbol = procedures_[n];
        const model::Symbol& own = model.symbols[symbol];
        const std::vector<CodePart>& parts = map.File(own.file).parts;
        out += n == 0 ? "\"" : ",\"";
        AppendNumber(out, symbol);
        out += "\":[";
        AppendJsonString(out, names[symbol]);
        out += ',';
        AppendNumber(out, firstPage_[own.file] + static_cast<std::size_t>(&map.PartOf(own.file, own.line) - parts.data()));
        out += ',';
        AppendJsonString(out, map.DefinitionFragment(symbol));
        out += ',';
        AppendEdges(out, analysis.calls.Callees(symbol), false);
        out += ',';
        AppendEdges(out, analysis.calls.Callers(symbol), true);
        out += ']';
    }
}

}  // namespace pellorin::site
