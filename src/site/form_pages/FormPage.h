#pragma once

#include <cstddef>
#include <string>

#include "model/Symbol.h"

namespace pellorin::site {

class Site;

// Appends the form page of a form, MDI form, user control, property page or user document: its drawn
// preview, its own events and properties, and every control in container order with its type,
// name, index, caption, the event procedures bound to it and the lines that use it.
void AppendFormPage(std::string& out, const Site& site, std::size_t project, model::FileId file);

}  // namespace pellorin::site
