#include "site/index_pages/SymbolIndex.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "site/skeleton/FileKinds.h"
#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/PageFrame.h"
#include "site/skeleton/Site.h"
#include "site/skeleton/UseList.h"

namespace pellorin::site {

namespace {

std::string UsesCount(std::size_t count) { return count == 1 ? "1 use" : std::to_string(count) + " uses"; }

PageHeading IndexHeading(std::string title) {
    PageHeading heading;
    heading.title = title;
    heading.trail.push_back(std::move(title));
    return heading;
}

void Entry(std::string& out, const Site& site, std::size_t project, const std::string& page, const IndexItem& item,
           UseListWriter& list) {
    const SiteMap& map = site.Map(project);
    const model::ProjectModel& model = site.Model(project);
    const model::Symbol& symbol = model.symbols[item.symbol];
    const auto uses = site.UsesOf(project, item.symbol);
    const bool continued = item.firstUse > 0;
    out += "<section class=\"symbol\"";
    if (!continued) out += " id=\"" + SiteMap::UsesAnchor(item.symbol) + "\"";
    out += "><h3>";
    AppendLink(out, map.DefinitionHref(page, item.symbol), map.Utf8(symbol.name), " title=\"" + map.TitleHtml(item.symbol) + "\"");
    if (continued) out += " <span class=\"aside\">continued</span>";
    out += " <span class=\"kind\">" + Escaped(SymbolKindLabel(symbol)) + "</span> <span class=\"where\">";
    const FilePlace& place = map.File(symbol.file);
    AppendLink(out, map.LineHref(page, symbol.file, symbol.line), place.path + ":" + std::to_string(symbol.line));
    out += "</span></h3>\n";
    if (!continued) {
        out += "<p class=\"definition\"><code>";
        out += map.DefinitionHtml(item.symbol);
        out += "</code> <span class=\"count\">" + UsesCount(uses.size()) + "</span></p>\n";
    }
    list.List(out, uses.subspan(item.firstUse, item.endUse - item.firstUse));
    const std::size_t listed = std::min(uses.size(), kMostListedUses);
    if (item.endUse < listed) {
        out += "<p class=\"aside\">Continued on the next page.</p>\n";
    } else if (listed < uses.size()) {
        const std::size_t more = uses.size() - listed;
        out += "<p class=\"aside\">" + std::to_string(more) + (more == 1 ? " more use is" : " more uses are") +
               " not listed here: a click on the name in the code marks every use, and xref.json lists them all.</p>\n";
    }
    out += "</section>\n";
}

}  // namespace

bool SymbolIndexIsSplit(const Site& site, std::size_t project) {
    const SiteMap& map = site.Map(project);
    return map.SymbolIndexPages().front().page != map.SymbolsPage();
}

void AppendSymbolIndexPage(std::string& out, const Site& site, std::size_t project, std::size_t which) {
    const SiteMap& map = site.Map(project);
    const IndexPagePlan& plan = map.SymbolIndexPages()[which];
    const PageContext context{site, project, plan.page};
    const bool split = SymbolIndexIsSplit(site, project);
    const PageHeading heading = IndexHeading(split ? "Symbols: " + plan.heading : "Symbols");
    const std::size_t begin = BeginPage(out, context, heading);
    out += "<h1>Symbols";
    if (split) out += ": " + Escaped(plan.heading);
    out += "</h1>\n";
    // Neighbouring pages, so every page is reached from the letters page and from each other.
    const auto& pages = map.SymbolIndexPages();
    if (split) {
        out += "<nav class=\"parts\" aria-label=\"Pages of the symbol index\">";
        AppendLink(out, RelativeHref(plan.page, map.SymbolsPage()), "All letters");
        if (which > 0) {
            out += " \u00b7 ";
            AppendLink(out, RelativeHref(plan.page, pages[which - 1].page), "Previous page");
        }
        if (which + 1 < pages.size()) {
            out += " \u00b7 ";
            AppendLink(out, RelativeHref(plan.page, pages[which + 1].page), "Next page");
        }
        out += "</nav>\n";
    }
    std::string letter;
    UseListWriter list(site, plan.page);
    for (const IndexItem& item : plan.items) {
        const std::string now = IndexLetter(site.Model(project).symbols[item.symbol].name);
        if (!split && now != letter) {
            out += "<h2 id=\"letter-" + now + "\">" + now + "</h2>\n";
            letter = now;
        }
        Entry(out, site, project, plan.page, item, list);
    }
    if (plan.items.empty()) out += "<p>No symbols.</p>\n";
    EndPage(out, context, heading, begin);
}

void AppendSymbolLettersPage(std::string& out, const Site& site, std::size_t project) {
    const SiteMap& map = site.Map(project);
    const PageContext context{site, project, map.SymbolsPage()};
    const PageHeading heading = IndexHeading("Symbols");
    const std::size_t begin = BeginPage(out, context, heading);
    out += "<h1>Symbols</h1>\n<p>" + std::to_string(site.Model(project).symbols.size()) +
           " symbols, by the first letter of their names.</p>\n<ul class=\"letters\">\n";
    // Letters in the index's order, each with its pages.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> byLetter;
    const auto& pages = map.SymbolIndexPages();
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (byLetter.empty() || byLetter.back().first != pages[n].heading) byLetter.push_back({pages[n].heading, {}});
        byLetter.back().second.push_back(n);
    }
    for (const auto& [letter, numbers] : byLetter) {
        std::size_t symbols = 0;
        for (std::size_t n : numbers) {
            for (const IndexItem& item : pages[n].items) symbols += item.firstUse == 0;
        }
        out += "<li>";
        AppendLink(out, RelativeHref(context.page, pages[numbers.front()].page), letter, " class=\"letter\"");
        out += " <span class=\"aside\">" + std::to_string(symbols) + "</span>";
        for (std::size_t k = 1; k < numbers.size(); ++k) {
            out += " ";
            AppendLink(out, RelativeHref(context.page, pages[numbers[k]].page), std::to_string(k + 1), " class=\"aside\"");
        }
        out += "</li>\n";
    }
    out += "</ul>\n";
    EndPage(out, context, heading, begin);
}

}  // namespace pellorin::site
