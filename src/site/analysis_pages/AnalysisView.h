#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/ProjectAnalysis.h"
#include "site/skeleton/SiteExtension.h"
#include "site/skeleton/SiteMap.h"

namespace pellorin::site {

// The analysis's own pages, relative to the project's directory.
inline constexpr const char* kDeadCodePage = "dead-code.html";
inline constexpr const char* kMetricsPage = "metrics.html";
inline constexpr const char* kGraphsPage = "graphs.html";
inline constexpr const char* kCallsData = "calls.js";
// The script that unfolds call trees, one for the whole site (among its assets).
inline constexpr const char* kCallTreeScript = "calltree.js";

// "Util.Total": each symbol with the VB name of its file, in UTF-8, a file's own symbol alone; by
// symbol id. Made once, as lists name the same procedures over and over.
std::vector<std::string> QualifiedNames(const SiteMap& map, const model::ProjectModel& model,
                                        const model::ForEachIndex& forEach);

// What a page showing the analysis of its project reads, and the links it makes from where it stands.
struct AnalysisView {
    const PageContext& page;
    const SiteMap& map;
    const model::ProjectModel& model;
    const analysis::ProjectAnalysis& analysis;
    const std::vector<std::string>& names;  // QualifiedNames of the project

    // A link to one of the project's pages, named relative to its directory.
    std::string PageHref(std::string_view file) const;
    const std::string& QualifiedName(model::SymbolId symbol) const { return names[symbol]; }
    // "Util.bas:12": the file's name and the line, in UTF-8.
    std::string SiteLabel(const analysis::UseSite& site) const;
    std::string SiteHref(const analysis::UseSite& site) const;
    // <a> to the symbol's definition, its qualified name as its text.
    void AppendDefinitionLink(std::string& out, model::SymbolId symbol, bool titled = true) const;
    // <a> to a use, `text` its text and the place its title.
    void AppendSiteLink(std::string& out, const analysis::UseSite& site, std::string_view text,
                        std::string_view attributes = {}) const;
    // <a> to a file's code page (its first part), its VB name as its text.
    void AppendFileLink(std::string& out, model::FileId file) const;
};

}  // namespace pellorin::site
