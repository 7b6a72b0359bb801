#include "site/analysis_pages/DeadCodePage.h"

#include "model/Names.h"
#include "site/skeleton/FileKinds.h"
#include "site/skeleton/Html.h"

namespace pellorin::site {

using analysis::Liveness;
using model::SymbolId;

namespace {

struct Group {
    Liveness liveness;
    const char* id;
    const char* title;
    const char* explanation;
};

constexpr std::array<Group, DeadCodePage::kGroupCount> kGroups{{
    {Liveness::Dead, "dead", "Never used", "No code of the project uses these."},
    {Liveness::DeadOnlyUsedByDead, "dead-only-used-by-dead", "Used only by dead code",
     "Only code that is itself dead uses these, directly or through others."},
    {Liveness::NamedInString, "named-in-string", "Named in a string",
     "No code uses these by name, but a string spells it: CallByName, Application.Run and the like may call them."},
    {Liveness::Exposed, "exposed", "Exposed",
     "No code of the project uses these, but they are Public members of a component that other programs may call, "
     "or are used by such members only."},
}};

// The bytes of a row, near enough to lay the page out.
std::size_t RowBytes(const SiteMap& map, const model::ProjectModel& model, SymbolId id) {
    const model::Symbol& symbol = model.symbols[id];
    return 160 + map.TitleHtml(id).size() + 2 * (map.DefinitionPage(id).size() + symbol.name.size()) +
           3 * model.files[symbol.file].vbName.size() + map.File(symbol.file).path.size();
}

}  // namespace

DeadCodePage::DeadCodePage(const SiteMap& map, const model::ProjectModel& model,
                           const analysis::ProjectAnalysis& analysis, std::size_t budget, std::size_t mostParts) {
    std::vector<TableSection> sections;
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        starts_[g] = rows_.size();
        for (SymbolId id = 0; id < analysis.liveness.size(); ++id) {
            if (analysis.liveness[id] == kGroups[g].liveness && !analysis::SharesItsScopesLiveness(model.symbols[id].kind)) {
                rows_.push_back(id);
            }
        }
        sections.push_back({kGroups[g].id, starts_[g], rows_.size()});
    }
    starts_[kGroups.size()] = rows_.size();
    std::vector<std::size_t> bytes;
    for (SymbolId id : rows_) bytes.push_back(RowBytes(map, model, id));
    layout_ = PagedTables(std::move(sections), bytes, budget, mostParts);
}

std::string DeadCodePage::GroupHref(const AnalysisView& view, std::size_t group) const {
    return view.PageHref(ExtraPagePart(kDeadCodePage, layout_.PartOfSection(group))) + "#" + kGroups[group].id;
}

void DeadCodePage::Counts(std::string& out, const AnalysisView& view, bool lowerCase) const {
    out += "<ul class=\"counts\">";
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        out += "<li><b>" + std::to_string(starts_[g + 1] - starts_[g]) + "</b> ";
        AppendLink(out, GroupHref(view, g), lowerCase ? model::LowerAscii(kGroups[g].title) : kGroups[g].title);
        out += "</li>";
    }
    out += "</ul>\n";
}

void DeadCodePage::Append(std::string& out, const AnalysisView& view) const {
    layout_.AppendHeading(out, view.page, view.map.Root(), kDeadCodePage, "Dead code");
    if (view.page.part == 0) {
        out += "<p class=\"intro\">What no code reaches from where the program starts (the startup object, Sub Main) "
               "or from where the runtime calls in (event procedures, interface implementations). Controls and enum "
               "members go with their form or Enum.</p>\n";
        Counts(out, view, false);
    }
    layout_.ForEachSection(view.page.part, [&](std::size_t g, bool continued, std::size_t begin, std::size_t end) {
        out += continued ? std::string("<section><h2>") : "<section id=\"" + std::string(kGroups[g].id) + "\"><h2>";
        out += kGroups[g].title;
        out += continued ? " (continued)</h2>\n" : "</h2>\n<p>" + std::string(kGroups[g].explanation) + "</p>\n";
        if (begin == end) {
            out += "<p class=\"aside\">None.</p>\n</section>\n";
            return;
        }
        out += "<table class=\"sortable\"";
        out += layout_.RowsAttributes(g, view.PageHref(kDeadCodeRows));
        out += "><thead><tr><th>Name</th><th>Kind</th><th>File</th><th data-sort=\"number\">Line</th></tr></thead>"
               "<tbody>\n";
        Rows(out, view, begin, end);
        out += "</tbody></table>\n</section>\n";
    });
}

void DeadCodePage::Rows(std::string& out, const AnalysisView& view, std::size_t begin, std::size_t end) const {
    for (std::size_t row = begin; row < end; ++row) {
        const model::Symbol& symbol = view.model.symbols[rows_[row]];
        out += "<tr><td>";
        view.AppendDefinitionLink(out, rows_[row]);
        out += "</td><td>";
        AppendEscaped(out, SymbolKindLabel(symbol));
        out += "</td><td>";
        view.AppendFileLink(out, symbol.file);
        out += "</td><td>" + std::to_string(symbol.line) + "</td></tr>\n";
    }
}

void DeadCodePage::AppendRowsScript(std::string& out, const AnalysisView& view) const {
    layout_.AppendRowsScript(out, [&](std::string& html, std::size_t begin, std::size_t end) { Rows(html, view, begin, end); });
}

void DeadCodePage::AppendCounts(std::string& out, const AnalysisView& view) const {
    out += "<section class=\"dead-code\"><h2>";
    AppendLink(out, view.PageHref(kDeadCodePage), "Dead code");
    out += "</h2>";
    Counts(out, view, true);
    out += "</section>\n";
}

}  // namespace pellorin::site
