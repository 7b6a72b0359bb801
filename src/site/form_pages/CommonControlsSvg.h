#pragma once

#include "site/form_pages/FormPreview.h"
#include "site/form_pages/PreviewPictures.h"
#include "site/form_pages/SvgWriter.h"

namespace pellorin::site {

// Draws inside the control's box (its origin at the box's corner) what a panel, ListView,
// TreeView, ProgressBar, Slider, StatusBar or Toolbar (with its buttons' images) shows; nothing
// for other looks.
void DrawCommonControl(SvgWriter& svg, PreviewPictures& pictures, const DrawnControl& control);

}  // namespace pellorin::site
