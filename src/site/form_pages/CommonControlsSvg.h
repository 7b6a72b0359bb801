#pragma once

#include "site/form_pages/FormPreview.h"
#include "site/form_pages/SvgWriter.h"

namespace pellorin::site {

// Draws inside the control's box (its origin at the box's corner) what a panel, ListView,
// TreeView, ProgressBar, Slider, StatusBar or Toolbar shows; nothing for other looks.
void DrawCommonControl(SvgWriter& svg, const DrawnControl& control);

}  // namespace pellorin::site
