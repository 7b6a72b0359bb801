#include "site/form_pages/PreviewSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "site/form_pages/CommonControlsSvg.h"
#include "site/form_pages/PreviewPictures.h"
#include "site/form_pages/SvgWriter.h"
#include "site/form_pages/PreviewTabs.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/SiteMap.h"

namespace pellorin::site {

namespace {

constexpr double kBorder = 3;
constexpr double kTitleHeight = 22;
constexpr double kMenuHeight = 20;
constexpr double kTrayHeight = 48;
constexpr double kTrayGap = 10;
constexpr double kTrayItemWidth = 96;
constexpr double kLineHeight = 13;


// The lines of `text` as a box `width` pixels wide shows them: broken at its line ends, and
// between words where a line grows too long; at most `most` lines.
std::vector<std::string_view> WrappedLines(std::string_view text, double width, double charWidth, std::size_t most) {
    const auto fits = static_cast<std::size_t>(std::max(1.0, std::min(width, 1e6) / charWidth));
    std::vector<std::string_view> lines;
    while (lines.size() < most && !text.empty()) {
        std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        if (end > fits) {
            const std::size_t space = text.rfind(' ', fits);
            end = space != std::string_view::npos && space > 0 ? space : fits;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        if (text.starts_with("\r\n")) {
            text.remove_prefix(2);
        } else if (!text.empty() && (text.front() == '\r' || text.front() == '\n' || text.front() == ' ')) {
            text.remove_prefix(1);
        }
    }
    return lines;
}


const char* LookClass(ControlLook look) {
    switch (look) {
    case ControlLook::Button: return "pv-button";
    case ControlLook::Label: return "pv-label";
    case ControlLook::TextBox: return "pv-text";
    case ControlLook::Frame: return "pv-frame";
    case ControlLook::CheckBox: return "pv-check";
    case ControlLook::OptionButton: return "pv-option";
    case ControlLook::ListBox: return "pv-list";
    case ControlLook::ComboBox: return "pv-combo";
    case ControlLook::Picture: return "pv-picture";
    case ControlLook::Image: return "pv-image";
    case ControlLook::Shape: return "pv-shape";
    case ControlLook::Line: return "pv-line";
    case ControlLook::HScrollBar:
    case ControlLook::VScrollBar: return "pv-scroll";
    case ControlLook::Tabs: return "pv-tabs";
    case ControlLook::Panel: return "pv-panel";
    case ControlLook::ListView:
    case ControlLook::TreeView: return "pv-list";
    case ControlLook::ProgressBar: return "pv-progress";
    case ControlLook::Slider: return "pv-slider";
    case ControlLook::StatusBar:
    case ControlLook::Toolbar: return "pv-bar";
    case ControlLook::Other: return "pv-other";
    }
    return "pv-other";
}

std::string_view TextAnchor(int alignment) { return alignment == 1 ? "end" : alignment == 2 ? "middle" : "start"; }

double AnchorX(int alignment, double width, double inset) {
    return alignment == 1 ? width - inset : alignment == 2 ? width / 2 : inset;
}

void DrawPicture(SvgWriter& svg, PreviewPictures& pictures, const DrawnControl& control) {
    const Box inner{0, 0, control.box.width, control.box.height};
    const bool ownBox = control.look == ControlLook::Image || control.look == ControlLook::Picture;
    if (!ownBox && control.look != ControlLook::Other && !control.graphical) return;
    pictures.Draw(svg.out_, control.picture, inner, control.stretch ? PictureFit::Stretch : PictureFit::Clip,
                  ownBox ? PicturePlace::TopLeft : PicturePlace::Centred, control.name);
}

// A list box's items, one a line, as far as its box shows them.
void DrawItems(SvgWriter& svg, const DrawnControl& control) {
    const Box inner{0, 0, control.box.width, control.box.height};
    double baseline = 12;
    for (const std::string& item : control.items) {
        if (baseline - kLineHeight > control.box.height) break;
        svg.Text("pv-caption", inner, item, 3, baseline);
        baseline += kLineHeight;
    }
}

void DrawDesign(SvgWriter& svg, PreviewPictures& pictures, const DrawnControl& control);
void DrawControls(SvgWriter& svg, PreviewPictures& pictures, const std::vector<DrawnControl>& controls);

void DrawControl(SvgWriter& svg, PreviewPictures& pictures, const DrawnControl& control) {
    std::string cls = LookClass(control.look);
    if (control.hidden) cls += " pv-hidden";
    if (control.flat) cls += " pv-flat";
    if (control.borderless) cls += " pv-borderless";
    if (control.bordered) cls += " pv-bordered";
    const std::string attributes = svg.ControlAttributes(control);
    const Box& box = control.box;
    const Box inner{0, 0, box.width, box.height};
    svg.LinkStart(control.name, control.index, control.type);
    switch (control.look) {
    case ControlLook::Line:
        svg.out_ += "<line class=\"" + cls + "\"" + attributes + " x1=\"" + Pixels(box.x) + "\" y1=\"" + Pixels(box.y) +
                    "\" x2=\"" + Pixels(box.x + box.width) + "\" y2=\"" + Pixels(box.y + box.height) + "\"/>";
        break;
    case ControlLook::Shape:
        if (control.oval) {
            svg.out_ += "<ellipse class=\"" + cls + "\"" + attributes + " cx=\"" + Pixels(box.x + box.width / 2) +
                        "\" cy=\"" + Pixels(box.y + box.height / 2) + "\" rx=\"" + Pixels(box.width / 2) + "\" ry=\"" +
                        Pixels(box.height / 2) + "\"/>";
        } else {
            svg.Rect(cls, box, attributes);
        }
        break;
    default: svg.Rect(cls, box, attributes); break;
    }
    svg.out_ += "<g transform=\"translate(" + Pixels(box.x) + " " + Pixels(box.y) + ")\"";
    if (control.disabled) svg.out_ += " class=\"pv-disabled\"";
    if (control.font != Font{}) svg.out_ += " style=\"" + Escaped(FontCss(control.font, svg.utf8_(control.font.family))) + "\"";
    svg.out_ += ">";
    DrawPicture(svg, pictures, control);
    const double middle = std::min(box.height, 40.0) / 2 + 4;
    switch (control.look) {
    case ControlLook::Button:
        // A graphical button shows its caption beneath its picture.
        svg.Text("pv-caption", inner, control.caption, box.width / 2,
                 control.graphical && control.picture.format != model::PictureFormat::None ? box.height - 5
                                                                                         : box.height / 2 + 4,
                 "middle");
        break;
    case ControlLook::ListBox: DrawItems(svg, control); break;
    case ControlLook::Label:
    case ControlLook::TextBox: {
        // A label wraps its caption at its width; a text box only when it is multi-line.
        const bool wraps = control.look == ControlLook::Label || control.multiLine;
        const double lineHeight = FontPixels(control.font) * 1.2;
        const std::size_t most = static_cast<std::size_t>(std::clamp(box.height / lineHeight + 1, 1.0, 1000.0));
        double baseline = FontPixels(control.font) + 1;
        for (std::string_view line : WrappedLines(control.caption, wraps ? box.width - 4 : 1e9, CharWidth(control.font), most)) {
            svg.Text("pv-caption", inner, line, AnchorX(control.alignment, box.width, 3), baseline,
                     TextAnchor(control.alignment), control.foreColor);
            baseline += lineHeight;
        }
        break;
    }
    case ControlLook::Frame:
        if (!control.caption.empty()) {
            const double width = std::min(box.width - 8, control.caption.size() * kCharWidth + 6);
            svg.Rect("pv-frame-gap", {6, 0, width, 12});
            svg.Text("pv-caption", {0, 0, box.width, 14}, control.caption, 9, 10);
        }
        break;
    case ControlLook::CheckBox:
    case ControlLook::OptionButton: {
        const double mark = 13;
        const double top = (std::min(box.height, 40.0) - mark) / 2;
        if (control.look == ControlLook::CheckBox) {
            svg.Rect("pv-mark", {1, top, mark, mark});
            if (control.checked) {
                svg.out_ += "<path class=\"pv-tick\" d=\"M4 " + Pixels(top + 6.5) + "l2.5 3l5 -6\"/>";
            }
        } else {
            const std::string centre = " cx=\"" + Pixels(1 + mark / 2) + "\" cy=\"" + Pixels(top + mark / 2) + "\"";
            svg.out_ += "<circle class=\"pv-mark\"" + centre + " r=\"" + Pixels(mark / 2) + "\"/>";
            if (control.checked) svg.out_ += "<circle class=\"pv-dot\"" + centre + " r=\"2.5\"/>";
        }
        svg.Text("pv-caption", inner, control.caption, mark + 5, middle);
        break;
    }
    case ControlLook::ComboBox:
        svg.Rect("pv-drop", {box.width - 17, 2, 15, std::max(0.0, std::min(box.height, 21.0) - 4)});
        svg.Text("pv-caption", {0, 0, box.width - 18, box.height}, control.caption, 3, 14);
        break;
    default: DrawCommonControl(svg, pictures, control); break;
    }
    svg.out_ += "</g>";
    svg.LinkEnd();
    if (control.design != nullptr) DrawDesign(svg, pictures, control);
}

std::string PageId(const SvgWriter& svg, std::size_t host, int page) {
    return "pv-tab" + svg.scope_ + "-" + std::to_string(host) + "-" + std::to_string(page);
}

// A tab control's row of tabs over its page, the first tab in front. A tab of pages that hold
// controls links to its page's group, which the style sheet shows when it is the target.
void DrawTabRow(SvgWriter& svg, const DrawnControl& control, std::size_t at) {
    if (control.tabs.empty()) return;
    constexpr double kTabHeight = 20;
    constexpr std::size_t kTabsPerRow = 3;
    const Box& box = control.box;
    const bool equalWidths = control.pagesHeld;  // an SSTab shares its width out; a TabStrip fits its captions
    const std::size_t perRow = equalWidths ? kTabsPerRow : control.tabs.size();
    const double rows = std::ceil(static_cast<double>(control.tabs.size()) / static_cast<double>(perRow));
    svg.out_ += "<g class=\"pv-tabrow\" transform=\"translate(" + Pixels(box.x) + " " + Pixels(box.y) + ")\">";
    svg.Rect("pv-tabpane", {0, rows * kTabHeight - 1, box.width, std::max(0.0, box.height - rows * kTabHeight + 1)});
    double x = 0;
    for (std::size_t n = 0; n < control.tabs.size(); ++n) {
        const std::size_t row = n / perRow;
        if (equalWidths && n % perRow == 0) x = 0;
        const double width = equalWidths ? box.width / static_cast<double>(perRow)
                                         : svg.utf8_(control.tabs[n]).size() * CharWidth(control.font) + 14;
        const Box tab{x, (rows - 1 - static_cast<double>(row)) * kTabHeight, width, kTabHeight};
        if (control.pagesHeld) svg.out_ += "<a href=\"#" + PageId(svg, at, static_cast<int>(n)) + "\">";
        svg.Rect(n == 0 ? "pv-tab pv-tab-front" : "pv-tab", tab, " data-tab=\"" + std::to_string(n) + "\"");
        svg.Text("pv-caption", tab, control.tabs[n], width / 2, 14, "middle");
        if (control.pagesHeld) svg.out_ += "</a>";
        x += width;
    }
    svg.out_ += "</g>";
}

void DrawControls(SvgWriter& svg, PreviewPictures& pictures, const std::vector<DrawnControl>& controls) {
    for (const DrawStep& step : DrawingOrder(controls)) {
        switch (step.kind) {
        case DrawStep::Control:
            DrawControl(svg, pictures, controls[step.control]);
            DrawTabRow(svg, controls[step.control], step.control);
            break;
        case DrawStep::OpenPages: svg.out_ += "<g class=\"pv-tabset\">"; break;
        case DrawStep::OpenPage:
            svg.out_ += "<g class=\"pv-tabpage";
            if (step.page == 0) svg.out_ += " pv-first";
            svg.out_ += "\" id=\"" + PageId(svg, step.control, step.page) + "\">";
            break;
        case DrawStep::ClosePage:
        case DrawStep::ClosePages: svg.out_ += "</g>"; break;
        }
    }
}

// A user control of the project drawn with its own design, scaled to the box it is given. Its
// designs are measured to a bounded depth, so this draws no deeper than they go.
void DrawDesign(SvgWriter& svg, PreviewPictures& pictures, const DrawnControl& control) {
    const FormPreview& design = *control.design;
    if (design.clientWidth <= 0 || design.clientHeight <= 0) return;
    const Box& box = control.box;
    svg.out_ += "<svg class=\"pv-design\" x=\"" + Pixels(box.x) + "\" y=\"" + Pixels(box.y) + "\" width=\"" +
                Pixels(std::max(0.0, box.width)) + "\" height=\"" + Pixels(std::max(0.0, box.height)) + "\" viewBox=\"0 0 " +
                Pixels(design.clientWidth) + " " + Pixels(design.clientHeight) + "\" preserveAspectRatio=\"none\">";
    svg.Rect("pv-area", {0, 0, design.clientWidth, design.clientHeight},
             design.backColor.empty() ? std::string() : " style=\"fill:" + design.backColor + "\"");
    const std::string outer = svg.scope_;
    svg.scope_ = "u" + std::to_string(++svg.designs_);
    DrawControls(svg, pictures, design.controls);
    svg.scope_ = outer;
    svg.out_ += "</svg>";
}

void DrawMenuBar(SvgWriter& svg, const FormPreview& preview, double top, double width) {
    svg.Rect("pv-menubar", {kBorder, top, width, kMenuHeight});
    double x = kBorder + 6;
    for (const MenuTitle& menu : preview.menuBar) {
        const double itemWidth = svg.utf8_(menu.caption).size() * kCharWidth + 14;
        svg.LinkStart(menu.name, menu.index, "Menu");
        svg.out_ += "<g data-menu=\"" + Escaped(svg.utf8_(menu.name)) + "\">";
        svg.Rect("pv-menuitem", {x, top + 1, itemWidth, kMenuHeight - 2});
        svg.Text("pv-caption", {x, top, itemWidth, kMenuHeight}, menu.caption, 7, 14);
        svg.out_ += "</g></a>";
        x += itemWidth;
    }
}

// An image list shows the first of its images in its place; other controls, and an image list of
// no pictures, their type's initial.
void DrawTrayIcon(SvgWriter& svg, PreviewPictures& pictures, const TrayControl& control, double x, double top) {
    constexpr double kImage = 16;
    constexpr double kShown = 4;
    const auto pictured = [](const model::CompanionPicture& image) { return image.format != model::PictureFormat::None; };
    if (std::any_of(control.images.begin(), control.images.end(), pictured)) {
        const std::size_t shown = std::min(control.images.size(), static_cast<std::size_t>(kShown));
        double left = x + (kTrayItemWidth - 8 - shown * (kImage + 2)) / 2;
        for (std::size_t n = 0; n < shown; ++n, left += kImage + 2) {
            pictures.Draw(svg.out_, control.images[n], {left, top + 8, kImage, kImage}, PictureFit::Stretch,
                          PicturePlace::TopLeft, control.name);
        }
        return;
    }
    svg.Rect("pv-icon", {x + (kTrayItemWidth - 8 - 24) / 2, top + 4, 24, 24});
    const std::size_t dot = control.type.rfind('.');
    svg.Text("pv-type", {x + (kTrayItemWidth - 8 - 24) / 2, top + 4, 24, 24},
             control.type.substr(dot == std::string::npos ? 0 : dot + 1, 1), 12, 16, "middle");
}

void DrawTray(SvgWriter& svg, PreviewPictures& pictures, const FormPreview& preview, double top) {
    const double width = std::max(preview.clientWidth + 2 * kBorder, preview.tray.size() * kTrayItemWidth);
    svg.Rect("pv-tray", {0, top, width, kTrayHeight});
    double x = 4;
    for (const TrayControl& control : preview.tray) {
        svg.LinkStart(control.name, control.index, control.type);
        std::string name = svg.utf8_(control.name);
        if (control.index) name += "(" + std::to_string(*control.index) + ")";
        svg.out_ += "<g data-tray=\"" + Escaped(svg.utf8_(control.name)) + "\"";
        if (control.index) svg.out_ += " data-index=\"" + std::to_string(*control.index) + "\"";
        svg.out_ += ">";
        DrawTrayIcon(svg, pictures, control, x, top);
        svg.out_ += "<text class=\"pv-caption\" x=\"" + Pixels(x + (kTrayItemWidth - 8) / 2) + "\" y=\"" +
                    Pixels(top + 42) + "\" text-anchor=\"middle\">";
        AppendEscaped(svg.out_, name);
        svg.out_ += "</text></g></a>";
        x += kTrayItemWidth;
    }
}

}  // namespace

std::string Pixels(double value) {
    if (!std::isfinite(value)) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
    std::string result(text);
    while (result.back() == '0') result.pop_back();
    if (result.back() == '.') result.pop_back();
    return result == "-0" ? "0" : result;
}

std::vector<std::string> AppendPreviewSvg(std::string& out, const FormPreview& preview, std::string_view formName,
                                          const std::function<std::string(std::string_view)>& utf8) {
    SvgWriter svg(out, utf8);
    PreviewPictures pictures;
    const double titleHeight = preview.titleBar ? kTitleHeight : 0;
    const double menuHeight = preview.menuBar.empty() ? 0 : kMenuHeight;
    const double clientTop = kBorder + titleHeight + menuHeight;
    const double windowWidth = preview.clientWidth + 2 * kBorder;
    const double windowHeight = clientTop + preview.clientHeight + kBorder;
    const double trayTop = windowHeight + kTrayGap;
    const double width = std::max(windowWidth, preview.tray.size() * kTrayItemWidth);
    const double height = preview.tray.empty() ? windowHeight : trayTop + kTrayHeight;

    out += "<svg class=\"preview\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Pixels(width) + "\" height=\"" +
           Pixels(height) + "\" viewBox=\"0 0 " + Pixels(width) + " " + Pixels(height) +
           "\" role=\"img\" aria-label=\"";
    AppendEscaped(out, "The form " + std::string(formName) + " as the designer shows it");
    out += "\">";
    svg.Rect("pv-window", {0, 0, windowWidth, windowHeight});
    if (preview.titleBar) {
        svg.Rect("pv-titlebar", {kBorder, kBorder, preview.clientWidth, titleHeight - 2});
        const bool icon = preview.icon.format != model::PictureFormat::None;
        if (icon) pictures.Draw(out, preview.icon, {kBorder + 3, kBorder + 2, 16, 16}, PictureFit::Stretch,
                                PicturePlace::TopLeft, "Icon");
        svg.Text("pv-titletext", {kBorder, kBorder, preview.clientWidth, titleHeight}, preview.caption, icon ? 24 : 6, 14);
    }
    if (!preview.menuBar.empty()) DrawMenuBar(svg, preview, kBorder + titleHeight, preview.clientWidth);
    // The client area clips what lies beyond it, as the form does.
    out += "<svg class=\"pv-client\" x=\"" + Pixels(kBorder) + "\" y=\"" + Pixels(clientTop) + "\" width=\"" +
           Pixels(preview.clientWidth) + "\" height=\"" + Pixels(preview.clientHeight) + "\">";
    svg.Rect("pv-area", {0, 0, preview.clientWidth, preview.clientHeight},
             preview.backColor.empty() ? std::string() : " style=\"fill:" + preview.backColor + "\"");
    DrawControls(svg, pictures, preview.controls);
    out += "</svg>";
    if (!preview.tray.empty()) DrawTray(svg, pictures, preview, trayTop);
    out += "</svg>\n";
    return pictures.TakeNotes();
}

}  // namespace pellorin::site
