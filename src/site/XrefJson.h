#pragma once

#include <cstddef>
#include <string>

#include "site/SiteExtension.h"

namespace pellorin::site {

// Appends xref.json of a project, for tools: the project, its files (with their pages), its symbols (with
// the link to each definition) and every resolved use, as byte positions of the original files,
// then what other modules add.
void AppendXrefJson(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project);

}  // namespace pellorin::site
