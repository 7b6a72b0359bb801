#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "site/skeleton/SiteExtension.h"

namespace pellorin::site {

// A project's index.html: its settings, startup object, references and components, counts, the
// sortable table of its files, what could not be read, and what other modules add. `leftOut`, the
// notice of files the site left out, comes first.
void AppendIndexPage(std::string& out, const Site& site, const SiteExtensions& extensions, std::size_t project,
                     std::string_view leftOut = {});

// The index.html of a group: its projects and what could not be read, after `leftOut`.
void AppendGroupIndexPage(std::string& out, const Site& site, std::string_view leftOut = {});

// What a project's Type= says: "Standard EXE", "ActiveX DLL" ...
std::string ProjectTypeLabel(const std::string& type);

}  // namespace pellorin::site
