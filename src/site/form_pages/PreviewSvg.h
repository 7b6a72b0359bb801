#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "site/form_pages/FormPreview.h"

namespace pellorin::site {

// Appends the preview as inline SVG: the title bar, the menu bar, the client area with every
// control at its place and a tray of the controls that have none. Each control's shape carries
// data-control="NAME" (and data-index="N" for an element of a control array), each tray icon
// data-tray="NAME"; each is a link to the control's entry on the page (#ctl-NAME, #ctl-NAME-N)
// whose hover title names it and its type. `utf8` turns the header's texts into UTF-8. Gives a
// note for each picture it could not draw (bytes, as the preview's notes are).
std::vector<std::string> AppendPreviewSvg(std::string& out, const FormPreview& preview, std::string_view formName,
                      const std::function<std::string(std::string_view)>& utf8);

// A number of pixels as SVG writes it: at most two decimals, no trailing zeros.
std::string Pixels(double value);

}  // namespace pellorin::site
