#pragma once

#include <cstddef>
#include <string>

#include "model/Symbol.h"
#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

// Appends one page of a source file's code (part `part` of its SiteMap parts): every line of the part in
// order, linked and coloured, with the designer header folded away on the first; the file's
// name and kind, its procedures as a jump list and the other parts in its heading.
void AppendSourcePage(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project,
                      model::FileId file, std::size_t part);

}  // namespace pellorin::site
