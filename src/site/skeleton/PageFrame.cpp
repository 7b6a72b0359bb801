#include "site/skeleton/PageFrame.h"

#include "site/skeleton/Href.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/SharedTitles.h"
#include "site/skeleton/Site.h"

namespace pellorin::site {

namespace {

// How every page starts: where a page made after others in one string begins.
constexpr std::string_view kPageStart = "<!DOCTYPE html>\n";

void AppendSearchBox(std::string& out, const PageContext& page) {
    std::string indexes;
    std::string texts;
    for (std::size_t p = 0; p < page.site.ProjectCount(); ++p) {
        if (page.project != kNoProject && p != page.project) continue;
        if (!indexes.empty()) indexes += ' ';
        if (!texts.empty()) texts += ' ';
        indexes += RelativeHref(page.page, page.site.Map(p).SearchIndex());
        texts += RelativeHref(page.page, page.site.Map(p).TextIndex());
    }
    out += "<div class=\"search\"><input type=\"search\" id=\"search\" placeholder=\"Search files and symbols\" "
           "autocomplete=\"off\" spellcheck=\"false\" aria-label=\"Search files and symbols\" data-index=\"";
    AppendEscaped(out, indexes);
    out += "\" data-text=\"";
    AppendEscaped(out, texts);
    out += "\"><ol id=\"search-results\" role=\"listbox\" hidden></ol></div>\n";
}

void AppendNavigation(std::string& out, const PageContext& page) {
    const auto link = [&](const std::string& to, std::string_view label) {
        out += page.page == to ? "<a aria-current=\"page\" href=\"" : "<a href=\"";
        AppendEscaped(out, RelativeHref(page.page, to));
        out += "\">";
        AppendEscaped(out, label);
        out += "</a>";
    };
    out += "<nav class=\"site\">";
    if (page.project != kNoProject) {
        const SiteMap& map = page.site.Map(page.project);
        link(map.IndexPage(), "Files");
        link(map.SymbolsPage(), "Symbols");
        for (const ExtraPage& extra : page.site.ExtraPages()) link(map.Root() + extra.file, extra.label);
    }
    out += "</nav>\n";
}

void AppendTrail(std::string& out, const PageContext& page, const PageHeading& heading) {
    out += "<div class=\"trail\">";
    if (page.site.IsGroup()) {
        AppendLink(out, RelativeHref(page.page, page.site.TopIndex()), page.site.GroupName(), " class=\"group\"");
        if (page.project != kNoProject) out += "<span class=\"sep\">/</span>";
    }
    if (page.project != kNoProject) {
        const SiteMap& map = page.site.Map(page.project);
        AppendLink(out, RelativeHref(page.page, map.IndexPage()), map.ProjectName(), " class=\"project\"");
    }
    for (const std::string& part : heading.trail) {
        out += "<span class=\"sep\">/</span><span class=\"part\">";
        AppendEscaped(out, part);
        out += "</span>";
    }
    out += "</div>\n";
}

void AppendSwitch(std::string& out, const PageContext& page, const PageHeading& heading) {
    if (heading.codePage.empty() || heading.designPage.empty()) return;
    out += "<div class=\"switch\" role=\"group\" aria-label=\"Show\">";
    for (const auto& [to, label] : {std::pair{&heading.codePage, "Code"}, std::pair{&heading.designPage, "Form"}}) {
        out += page.page == *to ? "<a aria-current=\"page\" href=\"" : "<a href=\"";
        AppendEscaped(out, RelativeHref(page.page, *to));
        out += "\">";
        out += label;
        out += "</a>";
    }
    out += "</div>\n";
}

}  // namespace

std::size_t BeginPage(std::string& out, const PageContext& page, const PageHeading& heading) {
    const std::size_t begin = out.size();
    out += kPageStart;
    out += "<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AppendEscaped(out, heading.title);
    if (page.project != kNoProject) {
        out += " \u2014 ";
        AppendEscaped(out, page.site.Map(page.project).ProjectName());
    }
    out += "</title>\n<link rel=\"stylesheet\" href=\"";
    AppendEscaped(out, RelativeHref(page.page, Site::kStyle));
    out += "\">\n<link rel=\"icon\" href=\"";
    AppendEscaped(out, RelativeHref(page.page, Site::kIcon));
    out += "\">\n</head>\n<body>\n<header class=\"bar\">\n";
    AppendTrail(out, page, heading);
    AppendSwitch(out, page, heading);
    AppendNavigation(out, page);
    AppendSearchBox(out, page);
    out += "</header>\n<main>\n";
    return begin;
}

void EndPage(std::string& out, const PageContext& page, const PageHeading& heading, std::size_t begin) {
    out += "</main>\n<footer>Written by Pellorin</footer>\n";
    const auto script = [&](std::string_view file) {
        out += "<script src=\"";
        AppendEscaped(out, RelativeHref(page.page, file));
        out += "\"></script>\n";
    };
    script(Site::kSearchScript);
    script(Site::kTextSearchScript);
    if (heading.usesTables) script(Site::kSortScript);
    for (const std::string& file : heading.scripts) script(file);
    out += "</body>\n</html>\n";
    ShareRepeatedTitles(out, begin, RelativeHref(page.page, Site::kTitlesScript));
}

}  // namespace pellorin::site
