#pragma once

#include "model/DesignerHeader.h"
#include "site/form_pages/FormPreview.h"
#include "site/form_pages/ListImages.h"
#include "site/form_pages/PreviewProperties.h"

namespace pellorin::site {

// How a control of any library is drawn, from its type's name: VB's own by name, the common
// controls in their shape, and the others (Sheridan's SSCommand, SSPanel, SSFrame, SSCheck ...)
// as the intrinsic control their name says they are.
ControlLook LookOf(const model::DesignerObject& object);

// What a common control shows beyond its box: a ListView's column headers, a StatusBar's panels,
// a Toolbar's buttons with their images, where a ProgressBar's or a Slider's value stands.
// `pixelsPerTwip` measures the widths its blocks give.
void ReadCommonControl(const model::DesignerObject& object, PreviewProperties& properties, const ImageLists& imageLists,
                       double pixelsPerTwip, DrawnControl& control);

}  // namespace pellorin::site
