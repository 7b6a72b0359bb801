#include "site/form_pages/FormPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "model/Names.h"
#include "site/form_pages/CommonControls.h"
#include "site/form_pages/ListImages.h"
#include "site/form_pages/PreviewProperties.h"
#include "site/form_pages/PreviewTabs.h"

namespace pellorin::site {

namespace {

using model::DesignerObject;
using model::EqualsIgnoringAsciiCase;

constexpr double kTwipsPerPixel = 15;

bool TypeIs(const DesignerObject& object, std::string_view name) {
    return EqualsIgnoringAsciiCase(ShortType(object.type), name);
}

std::optional<double> NumberOf(const DesignerObject& object, std::string_view property) {
    const model::DesignerProperty* found = object.Property(property);
    if (found == nullptr) return std::nullopt;
    const std::string text(found->value);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value)) return std::nullopt;
    // Far beyond any screen: a hostile header's 1e308 stays a number the drawing can hold.
    constexpr double kLimit = 1e7;
    return std::clamp(value, -kLimit, kLimit);
}

double NumberOr(const DesignerObject& object, std::string_view property, double fallback) {
    return NumberOf(object, property).value_or(fallback);
}

bool IsMenu(const DesignerObject& object) { return TypeIs(object, "Menu"); }

// Controls the designer shows only as an icon: they have no size of their own.
bool BelongsInTray(const DesignerObject& object) {
    if (TypeIs(object, "Line")) return false;
    return object.Property("Width") == nullptr && object.Property("Height") == nullptr;
}

// How the coordinates of the objects inside a container turn into pixels. The designer saves
// positions in twips whatever the container's ScaleMode (a pixel-scale form's children too);
// only a container with a user-defined scale (ScaleMode 0) holds its children in its own units,
// ScaleWidth of them across its inner width from ScaleLeft on.
struct Scale {
    double x = 1 / kTwipsPerPixel;
    double y = 1 / kTwipsPerPixel;
    double left = 0;
    double top = 0;
};

// What the drawing measures is held within this, however small a user scale's units are, so that
// the SVG holds finite numbers only.
constexpr double kLargestPixels = 1e7;

double Held(double value) { return std::isnan(value) ? 0 : std::clamp(value, -kLargestPixels, kLargestPixels); }

Box Held(const Box& box) { return {Held(box.x), Held(box.y), Held(box.width), Held(box.height)}; }

Scale ScaleOf(const DesignerObject& container, double widthPixels, double heightPixels) {
    Scale scale;
    if (NumberOr(container, "ScaleMode", 1) != 0) return scale;
    const double width = NumberOr(container, "ScaleWidth", 0);
    const double height = NumberOr(container, "ScaleHeight", 0);
    if (width != 0 && widthPixels > 0) scale.x = Held(widthPixels / width);
    if (height != 0 && heightPixels > 0) scale.y = Held(heightPixels / height);
    scale.left = NumberOr(container, "ScaleLeft", 0);
    scale.top = NumberOr(container, "ScaleTop", 0);
    return scale;
}

// The width of the border inside which a container's own area starts: a picture box's or user
// control's (1 flat, 2 in 3D); a frame's children are placed from its outer corner.
double InnerInset(const DesignerObject& object) {
    const bool bordered = NumberOr(object, "BorderStyle", TypeIs(object, "PictureBox") ? 1 : 0) != 0;
    if (!bordered || TypeIs(object, "Frame")) return 0;
    return NumberOr(object, "Appearance", 1) != 0 ? 2 : 1;
}

struct Placed {
    double x = 0;  // where the object's inner area starts, in pixels of the client area
    double y = 0;
    Scale inner;   // how what it holds is measured
};

}  // namespace

std::string WithoutAccelerators(std::string_view caption) {
    std::string text;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == '&' && at + 1 < caption.size()) ++at;
        text += caption[at];
    }
    return text;
}

std::string HtmlColour(std::string_view value) {
    if (value.size() < 3 || !EqualsIgnoringAsciiCase(value.substr(0, 2), "&H")) return {};
    value.remove_prefix(2);
    if (!value.empty() && value.back() == '&') value.remove_suffix(1);
    const std::string digits(value);
    char* end = nullptr;
    const unsigned long bgr = std::strtoul(digits.c_str(), &end, 16);
    if (digits.empty() || *end != '\0' || bgr > 0xFFFFFF) return {};  // system colours have the top bit
    static const char* const kHex = "0123456789abcdef";
    std::string colour = "#";
    for (const unsigned long channel : {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF}) {
        colour += kHex[channel >> 4];
        colour += kHex[channel & 15];
    }
    return colour;
}

std::string_view ShortType(std::string_view type) {
    const std::size_t dot = type.rfind('.');
    return dot == std::string_view::npos ? type : type.substr(dot + 1);
}

std::string ScaleModeName(int mode) {
    static constexpr std::string_view kNames[] = {"user", "twips", "points", "pixels", "characters",
                                                  "inches", "millimetres", "centimetres"};
    if (mode < 0 || mode >= static_cast<int>(std::size(kNames))) return "ScaleMode " + std::to_string(mode);
    return std::string(kNames[mode]);
}

std::string DrawnColour(std::string_view value) {
    // Windows' classic scheme: scroll bar, desktop, active and inactive caption, menu, window,
    // window frame, menu text, window text, caption text, the borders, application workspace,
    // highlight and its text, button face, shadow, grey text, button text, inactive caption text,
    // button highlight, 3-D dark shadow and light, tooltip text and background.
    static constexpr std::string_view kSystem[] = {
        "#d4d0c8", "#3a6ea5", "#0a246a", "#808080", "#d4d0c8", "#ffffff", "#000000", "#000000", "#000000",
        "#ffffff", "#d4d0c8", "#d4d0c8", "#808080", "#0a246a", "#ffffff", "#d4d0c8", "#808080", "#808080",
        "#000000", "#d4d0c8", "#ffffff", "#404040", "#d4d0c8", "#000000", "#ffffe1"};
    std::string colour = HtmlColour(value);
    if (!colour.empty() || value.size() < 3 || !EqualsIgnoringAsciiCase(value.substr(0, 2), "&H")) return colour;
    std::string digits(value.substr(2));
    if (!digits.empty() && digits.back() == '&') digits.pop_back();
    char* end = nullptr;
    const unsigned long code = std::strtoul(digits.c_str(), &end, 16);
    if (digits.empty() || *end != '\0' || (code & 0xFFFFFF00ul) != 0x80000000ul) return {};
    const unsigned long index = code & 0xFF;
    return index < std::size(kSystem) ? std::string(kSystem[index]) : std::string();
}

FormPreview MeasureForm(const model::DesignerHeader& header, bool titleBar,
                        const std::vector<model::CompanionFile>& companions, const DesignLookup& designs) {
    FormPreview preview;
    PreviewProperties properties(companions);
    const auto Text = [&](const DesignerObject& object, std::string_view property) {
        return properties.Text(object, property);
    };
    preview.titleBar = titleBar;
    if (header.objects.empty()) return preview;
    const DesignerObject& form = header.objects.front();
    preview.caption = titleBar ? Text(form, "Caption") : std::string();
    // VB3 writes no ClientWidth; its ScaleWidth is the same size when the form's scale is twips.
    double width = NumberOr(form, "Width", 4800) - 120;
    double height = NumberOr(form, "Height", 3600) - (titleBar ? 405 : 120);
    if (NumberOr(form, "ScaleMode", 1) == 1) {
        width = NumberOr(form, "ScaleWidth", width);
        height = NumberOr(form, "ScaleHeight", height);
    }
    preview.clientWidth = std::max(0.0, NumberOr(form, "ClientWidth", width) / kTwipsPerPixel);
    preview.clientHeight = std::max(0.0, NumberOr(form, "ClientHeight", height) / kTwipsPerPixel);
    preview.scaleMode = static_cast<int>(NumberOr(form, "ScaleMode", 1));
    preview.backColor = DrawnColour(form.Property("BackColor") ? form.Property("BackColor")->value : "");
    if (titleBar) preview.icon = properties.Picture(form, "Icon");
    const ImageLists imageLists(header, properties);

    std::vector<Placed> placed(header.objects.size());
    std::vector<Font> fonts(header.objects.size());
    std::vector<int> drawnAt(header.objects.size(), -1);  // by object: its place in preview.controls
    fonts[0] = FontOf(form, DefaultFont(header));
    placed[0].inner = ScaleOf(form, preview.clientWidth, preview.clientHeight);
    for (std::size_t n = 1; n < header.objects.size(); ++n) {
        const DesignerObject& object = header.objects[n];
        const std::size_t holder = object.container >= 0 ? static_cast<std::size_t>(object.container) : 0;
        if (IsMenu(object)) {
            if (holder == 0 && NumberOr(object, "Visible", -1) != 0) {
                preview.menuBar.push_back({n, object.name, object.index, WithoutAccelerators(Text(object, "Caption"))});
            }
            continue;
        }
        if (BelongsInTray(object)) {
            TrayControl& tray = preview.tray.emplace_back(TrayControl{n, object.name, object.index, object.type, {}});
            for (const ListImage& image : imageLists.Of(n)) tray.images.push_back(image.picture);
            continue;
        }
        const Placed& outer = placed[holder];
        const auto x = [&](double value) { return outer.x + (value - outer.inner.left) * outer.inner.x; };
        const auto y = [&](double value) { return outer.y + (value - outer.inner.top) * outer.inner.y; };
        DrawnControl control;
        control.object = n;
        control.name = object.name;
        control.index = object.index;
        control.type = object.type;
        control.look = LookOf(object);
        control.parent = drawnAt[holder];
        const DesignerObject& container = header.objects[holder];
        const bool onPage = HoldsTabPages(container);
        // What lies on a tab control's other pages is parked far to the left.
        const auto left = [&](double value) { return x(onPage ? Unparked(value) : value); };
        if (onPage) control.page = std::max(0, PageOf(container, object));
        if (control.look == ControlLook::Line) {
            control.box.x = left(NumberOr(object, "X1", 0));
            control.box.y = y(NumberOr(object, "Y1", 0));
            control.box.width = left(NumberOr(object, "X2", 0)) - control.box.x;
            control.box.height = y(NumberOr(object, "Y2", 0)) - control.box.y;
        } else {
            control.box.x = left(NumberOr(object, "Left", 0));
            control.box.y = y(NumberOr(object, "Top", 0));
            control.box.width = NumberOr(object, "Width", 0) * outer.inner.x;
            control.box.height = NumberOr(object, "Height", 0) * outer.inner.y;
        }
        control.box = Held(control.box);
        control.caption = WithoutAccelerators(object.Property("Caption") ? Text(object, "Caption") : Text(object, "Text"));
        fonts[n] = FontOf(object, fonts[holder]);
        control.font = fonts[n];
        control.items = properties.List(object, "List");
        control.picture = properties.Picture(object, "Picture");
        control.stretch = NumberOr(object, "Stretch", 0) != 0;
        control.multiLine = NumberOr(object, "MultiLine", 0) != 0;
        control.graphical = NumberOr(object, "Style", 0) == 1;
        if (control.look == ControlLook::Tabs) {
            control.tabs = TabCaptions(object, properties);
            control.pagesHeld = HoldsTabPages(object);
        }
        for (auto [property, colour] :
             {std::pair{"BackColor", &control.backColor}, std::pair{"ForeColor", &control.foreColor}}) {
            if (const model::DesignerProperty* found = object.Property(property)) *colour = DrawnColour(found->value);
        }
        control.alignment = static_cast<int>(NumberOr(object, "Alignment", 0));
        const int shape = static_cast<int>(NumberOr(object, "Shape", 0));
        control.oval = control.look == ControlLook::Shape && (shape == 2 || shape == 3);
        control.hidden = NumberOr(object, "Visible", -1) == 0;
        control.disabled = NumberOr(object, "Enabled", -1) == 0;
        control.checked = NumberOr(object, "Value", 0) != 0;
        control.flat = NumberOr(object, "Appearance", 1) == 0;
        const double border = NumberOr(object, "BorderStyle", -1);
        control.borderless = border == 0;
        control.bordered = border == 1 && control.look == ControlLook::Label;
        if (NumberOr(object, "BackStyle", 1) == 0) control.backColor.clear();  // transparent
        ReadCommonControl(object, properties, imageLists, outer.inner.x, control);
        if (control.look == ControlLook::Other && designs) control.design = designs(object);
        // What a frame, picture box or tab holds is placed from its inner corner, in its own scale.
        const double inset = InnerInset(object);
        placed[n].x = control.box.x + inset;
        placed[n].y = control.box.y + inset;
        placed[n].inner = ScaleOf(object, control.box.width - 2 * inset, control.box.height - 2 * inset);
        drawnAt[n] = static_cast<int>(preview.controls.size());
        preview.controls.push_back(std::move(control));
    }
    preview.notes = properties.TakeNotes();
    return preview;
}

}  // namespace pellorin::site
