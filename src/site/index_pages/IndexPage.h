#pragma once

#include <cstddef>
#include <string>

#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

// A project's index.html: its settings, startup object, references and components, counts, the
// sortable table of its files, what could not be read, and what other modules add.
void AppendIndexPage(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project);

// The index.html of a group: its projects and what could not be read.
void AppendGroupIndexPage(std::string& out, const Site& site);

// What a project's Type= says: "Standard EXE", "ActiveX DLL" ...
std::string ProjectTypeLabel(const std::string& type);

}  // namespace pellorin::site
