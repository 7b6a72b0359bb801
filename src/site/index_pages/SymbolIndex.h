#pragma once

#include <cstddef>
#include <string>

namespace pellorin::site {

class Site;

// Page `page` of a project's symbol index (SiteMap::SymbolIndexPages()): every symbol on it in
// name order with its kind, definition and every use as a file:line link with the line's text.
void AppendSymbolIndexPage(std::string& out, const Site& site, std::size_t project, std::size_t page);

// symbols.html when the index is split by first letter: a link to each letter's pages.
void AppendSymbolLettersPage(std::string& out, const Site& site, std::size_t project);

// Whether the index is split, so that symbols.html is the page of letters.
bool SymbolIndexIsSplit(const Site& site, std::size_t project);

}  // namespace pellorin::site
