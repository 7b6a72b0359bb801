#pragma once

#include <cstddef>
#include <string>

namespace pellorin::site {

class Site;

// search-index.js of a project: a script (so that it loads from file:// too, where a page may
// not fetch files) that hands search.js every file and symbol with its kind, its file and where
// its definition is, relative to the script's own directory:
//   PellorinSearch.add(document.currentScript, {"pages": [...], "kinds": [...],
//     "files": [[name, kind, path, page]...], "symbols": [[name, kind, file, page, fragment]...]})
// where kind, file and page are indexes into "kinds", "files" and "pages".
void AppendSearchIndexScript(std::string& out, const Site& site, std::size_t project);

}  // namespace pellorin::site
