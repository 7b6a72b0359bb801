#pragma once

#include <functional>
#include <string>
#include <vector>

#include "site/skeleton/Site.h"
#include "site/skeleton/SiteExtension.h"
#include "site/skeleton/SiteMap.h"

namespace pellorin::site {

// Appends a file's bytes, or a piece of them.
using Maker = std::function<void(std::string&)>;

// What a file is worth to a site that must leave some out to stay within its bound: those of a
// later kind go first. The symbol index goes before all: it repeats a line for every use, where
// the code shows it once. Then xref.json, the export for other tools, which no page reads: whoever
// browses the site keeps its lists, call trees and graphs.
enum class Keeping { Always, Designs, Code, Data, Lists, CrossReference, SymbolIndex };

// One file of the site: where it goes and how it is made, in pieces that can be made side by side
// and are written one after the other.
struct SiteFile {
    std::string path;  // relative to the output directory
    std::vector<Maker> pieces;
    Keeping keeping = Keeping::Always;
    bool index = false;  // an index page, which says what was left out: made again once that is known
};

// Every file of the site: the pages of each project, the search indexes, xref.json, a group's
// index and the shared style sheet and scripts. The makers read `site` and `extensions`, which
// must outlive them, and so must `leftOutNotice`, which the index pages show. What is worked out
// before the files are made runs through `forEach`.
std::vector<SiteFile> FilesOfSite(const Site& site, const SiteExtensions& extensions, const PageBudget& budget,
                                  const model::ForEachIndex& forEach, const std::string& leftOutNotice);

}  // namespace pellorin::site
