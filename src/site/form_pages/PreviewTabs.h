#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/DesignerHeader.h"
#include "site/form_pages/FormPreview.h"
#include "site/form_pages/PreviewProperties.h"

namespace pellorin::site {

// The designer parks the controls of a tab control's other pages 75000 twips to the left.
constexpr double kParkedOffset = 75000;
inline double Unparked(double left) { return left < -kParkedOffset / 2 ? left + kParkedOffset : left; }

// Whether the object is a tab control whose pages hold controls (SSTab), not only a row of tabs.
bool HoldsTabPages(const model::DesignerObject& object);

// The captions of its tabs: an SSTab's TabCaption(n), a TabStrip's Tabs.Tab1.Caption ...; at
// most a hundred.
std::vector<std::string> TabCaptions(const model::DesignerObject& object, PreviewProperties& properties);

// The page of `host` that lists `child` among its Tab(n).Control(m); -1 when none does.
int PageOf(const model::DesignerObject& host, const model::DesignerObject& child);

// One step of drawing a preview: a control, or the start or end of a tab control's pages or of
// one of them.
struct DrawStep {
    enum Kind { Control, OpenPages, OpenPage, ClosePage, ClosePages } kind;
    std::size_t control;  // the control, or the tab control whose pages these are
    int page = 0;
};

// Every control after its container, in header order, except that the controls on a tab
// control's pages are drawn page by page, each page as a group. An explicit stack: no recursion
// however deep the containers nest.
std::vector<DrawStep> DrawingOrder(const std::vector<DrawnControl>& controls);

}  // namespace pellorin::site
