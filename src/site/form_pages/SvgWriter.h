#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "site/form_pages/FormPreview.h"
#include "site/form_pages/PreviewSvg.h"
#include "site/skeleton/Html.h"
#include "site/skeleton/SiteMap.h"

namespace pellorin::site {

constexpr double kCharWidth = 6.5;  // of the designer's 8-point font, near enough

// The width of an average character of the font, near enough to break lines where VB would.
inline double CharWidth(const Font& font) { return kCharWidth * FontPixels(font) / 11 * (font.bold ? 1.1 : 1); }

// The pieces of SVG a preview is made of, appended to one string.
class SvgWriter {
public:
    SvgWriter(std::string& out, const std::function<std::string(std::string_view)>& utf8) : out_(out), utf8_(utf8) {}

    void Rect(std::string_view cls, const Box& box, std::string_view extra = {}) {
        out_ += "<rect class=\"";
        out_ += cls;
        out_ += "\"";
        Place(box);
        out_ += extra;
        out_ += "/>";
    }

    void Place(const Box& box) {
        out_ += " x=\"" + Pixels(box.x) + "\" y=\"" + Pixels(box.y) + "\" width=\"" + Pixels(std::max(0.0, box.width)) +
                "\" height=\"" + Pixels(std::max(0.0, box.height)) + "\"";
    }

    // Text clipped to `box`, starting at (dx, baseline) inside it.
    void Text(std::string_view cls, const Box& box, std::string_view bytes, double dx, double baseline,
              std::string_view anchor = "start", std::string_view colour = {}) {
        if (bytes.empty() || box.width <= 0 || box.height <= 0) return;
        out_ += "<svg";
        Place(box);
        out_ += "><text class=\"";
        out_ += cls;
        out_ += "\" x=\"" + Pixels(dx) + "\" y=\"" + Pixels(baseline) + "\" text-anchor=\"";
        out_ += anchor;
        out_ += '"';
        if (!colour.empty()) out_ += " style=\"fill:" + std::string(colour) + "\"";
        out_ += '>';
        AppendEscaped(out_, utf8_(bytes));
        out_ += "</text></svg>";
    }

    // A control of a user control's design drawn inside another form links nowhere: its anchors
    // are on the user control's own page.
    void LinkStart(std::string_view name, const std::optional<int>& index, std::string_view type) {
        if (!scope_.empty()) {
            out_ += "<g>";
            return;
        }
        out_ += "<a href=\"#";
        AppendEscaped(out_, index ? SiteMap::ControlAnchor(utf8_(name), *index) : SiteMap::ControlAnchor(utf8_(name)));
        out_ += "\"><title>";
        AppendEscaped(out_, utf8_(name));
        if (index) out_ += "(" + std::to_string(*index) + ")";
        out_ += " \u2014 ";
        AppendEscaped(out_, utf8_(type));
        out_ += "</title>";
    }

    void LinkEnd() { out_ += scope_.empty() ? "</a>" : "</g>"; }

    std::string ControlAttributes(const DrawnControl& control) const {
        std::string attributes;
        if (scope_.empty()) attributes = " data-control=\"" + Escaped(utf8_(control.name)) + "\"";
        if (control.index && scope_.empty()) attributes += " data-index=\"" + std::to_string(*control.index) + "\"";
        if (!control.backColor.empty()) {
            attributes += " style=\"fill:" + control.backColor + "\"";
        }
        return attributes;
    }

    std::string& out_;
    const std::function<std::string(std::string_view)>& utf8_;
    std::string scope_;         // empty for the form itself; a user control's design drawn in it: "u1", "u2" ...
    std::size_t designs_ = 0;   // drawn so far, to name each one's scope
};

}  // namespace pellorin::site
