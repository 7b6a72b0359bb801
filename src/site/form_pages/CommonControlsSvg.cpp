#include "site/form_pages/CommonControlsSvg.h"

#include <algorithm>
#include <cmath>

namespace pellorin::site {

namespace {

constexpr double kRowHeight = 18;

// Parts side by side from the left, each as wide as it says or as its text needs.
void DrawParts(SvgWriter& svg, PreviewPictures& pictures, const DrawnControl& control, std::string_view cls, double top,
               double height, double gap) {
    double x = gap;
    for (const ControlPart& part : control.parts) {
        if (x >= control.box.width) break;
        const double width = part.separator ? 8
                             : part.width > 0 ? part.width
                                              : std::max(23.0, svg.utf8_(part.text).size() * CharWidth(control.font) + 10);
        if (!part.separator) {
            const Box box{x, top, std::min(width, control.box.width - x), height};
            svg.Rect(cls, box);
            // A button's image stands above its caption, or in its middle without one.
            const bool captioned = !part.text.empty();
            pictures.Draw(svg.out_, part.picture, {box.x, box.y + 2, box.width, std::max(0.0, height - (captioned ? 16 : 4))},
                          PictureFit::Clip, PicturePlace::Centred, control.name);
            const bool pictured = part.picture.format != model::PictureFormat::None;
            svg.Text("pv-caption", box, part.text, pictured ? box.width / 2 : 4, pictured ? height - 4 : height / 2 + 4,
                     pictured ? "middle" : "start");
        }
        x += width + gap;
    }
}

void DrawTree(SvgWriter& svg, const DrawnControl& control) {
    // A root with three items, as the designer shows an empty tree.
    for (int n = 0; n < 4 && 4 + n * kRowHeight < control.box.height; ++n) {
        const double y = 4 + n * kRowHeight + kRowHeight / 2;
        const double x = n == 0 ? 6 : 22;
        svg.out_ += "<path class=\"pv-treeline\" d=\"M" + Pixels(x + 4) + " " + Pixels(y) + "h10" +
                    (n > 0 ? "M" + Pixels(x - 12) + " " + Pixels(y - kRowHeight) + "v" + Pixels(kRowHeight) : std::string()) +
                    "\"/>";
        svg.Rect("pv-treenode", {x + 16, y - 5, std::min(48.0, std::max(0.0, control.box.width - x - 20)), 10});
    }
}

void DrawBar(SvgWriter& svg, const DrawnControl& control) {
    const Box& box = control.box;
    if (control.look == ControlLook::ProgressBar) {
        const double filled = (box.width - 4) * control.fraction;
        for (double x = 2; x + 8 <= 2 + filled; x += 10) svg.Rect("pv-chunk", {x, 2, 8, std::max(0.0, box.height - 4)});
        return;
    }
    const double middle = std::min(box.height / 2, 12.0);
    svg.Rect("pv-track", {6, middle - 2, std::max(0.0, box.width - 12), 4});
    const double thumb = 6 + (box.width - 12) * control.fraction;
    svg.Rect("pv-thumb", {thumb - 5, middle - 9, 10, 18});
}

}  // namespace

void DrawCommonControl(SvgWriter& svg, PreviewPictures& pictures, const DrawnControl& control) {
    const Box inner{0, 0, control.box.width, control.box.height};
    switch (control.look) {
    case ControlLook::Panel:
        svg.Text("pv-caption", inner, control.caption, inner.width / 2, inner.height / 2 + 4, "middle");
        break;
    case ControlLook::ListView: DrawParts(svg, pictures, control, "pv-column", 2, kRowHeight, 0); break;
    case ControlLook::StatusBar: DrawParts(svg, pictures, control, "pv-panel", 2, std::max(0.0, inner.height - 4), 2); break;
    case ControlLook::Toolbar: DrawParts(svg, pictures, control, "pv-toolbutton", 2, std::max(0.0, std::min(inner.height - 4, 38.0)), 1); break;
    case ControlLook::TreeView: DrawTree(svg, control); break;
    case ControlLook::ProgressBar:
    case ControlLook::Slider: DrawBar(svg, control); break;
    case ControlLook::Other:
        // Whatever its library, a control with a caption shows it; one without, its type.
        if (!control.caption.empty()) {
            svg.Text("pv-caption", inner, control.caption, inner.width / 2, std::min(inner.height, 40.0) / 2 + 4, "middle");
        } else {
            svg.Text("pv-type", inner, ShortType(control.type), inner.width / 2, std::min(inner.height, 40.0) / 2 + 4, "middle");
        }
        break;
    default: break;
    }
}

}  // namespace pellorin::site
