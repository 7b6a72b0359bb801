#include "site/DeadCodePage.h"

#include <array>
#include <vector>

#include "model/Names.h"
#include "site/FileKinds.h"
#include "site/Html.h"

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

constexpr std::array<Group, 4> kGroups{{
    {Liveness::Dead, "dead", "Never used", "No code of the project uses these."},
    {Liveness::DeadOnlyUsedByDead, "dead-only-used-by-dead", "Used only by dead code",
     "Only code that is itself dead uses these, directly or through others."},
    {Liveness::NamedInString, "named-in-string", "Named in a string",
     "No code uses these by name, but a string spells it: CallByName, Application.Run and the like may call them."},
    {Liveness::Exposed, "exposed", "Exposed",
     "No code of the project uses these, but they are Public members of a component that other programs may call, "
     "or are used by such members only."},
}};

// The symbols of each group, in id order (file, then definition order).
std::array<std::vector<SymbolId>, kGroups.size()> Grouped(const AnalysisView& view) {
    std::array<std::vector<SymbolId>, kGroups.size()> grouped;
    for (SymbolId id = 0; id < view.analysis.liveness.size(); ++id) {
        if (analysis::SharesItsScopesLiveness(view.model.symbols[id].kind)) continue;
        for (std::size_t g = 0; g < kGroups.size(); ++g) {
            if (view.analysis.liveness[id] == kGroups[g].liveness) grouped[g].push_back(id);
        }
    }
    return grouped;
}

void Table(std::string& out, const AnalysisView& view, const std::vector<SymbolId>& symbols) {
    out += "<table class=\"sortable\"><thead><tr><th>Name</th><th>Kind</th><th>File</th>"
           "<th data-sort=\"number\">Line</th></tr></thead><tbody>\n";
    for (SymbolId id : symbols) {
        const model::Symbol& symbol = view.model.symbols[id];
        out += "<tr><td>";
        view.AppendDefinitionLink(out, id);
        out += "</td><td>";
        AppendEscaped(out, SymbolKindLabel(symbol));
        out += "</td><td>";
        view.AppendFileLink(out, symbol.file);
        out += "</td><td>" + Number(symbol.line) + "</td></tr>\n";
    }
    out += "</tbody></table>\n";
}

}  // namespace

void AppendDeadCodePage(std::string& out, const AnalysisView& view) {
    const auto grouped = Grouped(view);
    out += "<h1>Dead code</h1>\n<p class=\"intro\">What no code reaches from where the program starts (the startup "
           "object, Sub Main) or from where the runtime calls in (event procedures, interface implementations). "
           "Controls and enum members go with their form or Enum.</p>\n<ul class=\"counts\">";
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        out += "<li><b>" + Number(grouped[g].size()) + "</b> <a href=\"#" + std::string(kGroups[g].id) + "\">";
        out += kGroups[g].title;
        out += "</a></li>";
    }
    out += "</ul>\n";
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        out += "<section id=\"" + std::string(kGroups[g].id) + "\"><h2>";
        out += kGroups[g].title;
        out += "</h2>\n<p>";
        out += kGroups[g].explanation;
        out += "</p>\n";
        if (grouped[g].empty()) {
            out += "<p class=\"aside\">None.</p>\n";
        } else {
            Table(out, view, grouped[g]);
        }
        out += "</section>\n";
    }
}

void AppendDeadCodeCounts(std::string& out, const AnalysisView& view) {
    const auto grouped = Grouped(view);
    out += "<section class=\"dead-code\"><h2><a href=\"" + view.PageHref(kDeadCodePage) +
           "\">Dead code</a></h2><ul class=\"counts\">";
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        out += "<li><b>" + Number(grouped[g].size()) + "</b> <a href=\"" + view.PageHref(kDeadCodePage) + "#" +
               kGroups[g].id + "\">";
        out += model::LowerAscii(kGroups[g].title);
        out += "</a></li>";
    }
    out += "</ul></section>\n";
}

}  // namespace pellorin::site
