#include "site/form_pages/FormPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "model/Names.h"

namespace pellorin::site {

namespace {

using model::DesignerObject;
using model::EqualsIgnoringAsciiCase;

constexpr double kTwipsPerPixel = 15;

std::string_view ShortType(std::string_view type) {
    const std::size_t dot = type.rfind('.');
    return dot == std::string_view::npos ? type : type.substr(dot + 1);
}

bool TypeIs(const DesignerObject& object, std::string_view name) {
    return EqualsIgnoringAsciiCase(ShortType(object.type), name);
}

// A designer number may say anything (1e308, -1e999, nan): it is held within what a form can
// measure, so that no product or cast below overflows. Not a number is no number.
constexpr double kLargestNumber = 1e9;
// What the drawing measures in pixels is held within this, so the SVG has finite numbers only.
constexpr double kLargestPixels = 1e6;

double Held(double value, double limit) { return std::isnan(value) ? 0 : std::clamp(value, -limit, limit); }

std::optional<double> NumberOf(const DesignerObject& object, std::string_view property) {
    const model::DesignerProperty* found = object.Property(property);
    if (found == nullptr) return std::nullopt;
    const std::string text(found->value);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || std::isnan(value)) return std::nullopt;
    return Held(value, kLargestNumber);
}

double NumberOr(const DesignerObject& object, std::string_view property, double fallback) {
    return NumberOf(object, property).value_or(fallback);
}

ControlLook LookOf(const DesignerObject& object) {
    static constexpr std::pair<std::string_view, ControlLook> kLooks[] = {
        {"CommandButton", ControlLook::Button},  {"Label", ControlLook::Label},
        {"TextBox", ControlLook::TextBox},        {"Frame", ControlLook::Frame},
        {"CheckBox", ControlLook::CheckBox},      {"OptionButton", ControlLook::OptionButton},
        {"ListBox", ControlLook::ListBox},        {"FileListBox", ControlLook::ListBox},
        {"DirListBox", ControlLook::ListBox},     {"ComboBox", ControlLook::ComboBox},
        {"DriveListBox", ControlLook::ComboBox},  {"PictureBox", ControlLook::Picture},
        {"Image", ControlLook::Image},            {"Shape", ControlLook::Shape},
        {"Line", ControlLook::Line},              {"HScrollBar", ControlLook::HScrollBar},
        {"VScrollBar", ControlLook::VScrollBar},
    };
    for (const auto& [type, look] : kLooks) {
        if (TypeIs(object, type)) return look;
    }
    return ControlLook::Other;
}

bool IsMenu(const DesignerObject& object) { return TypeIs(object, "Menu"); }

// Controls the designer shows only as an icon: they have no size of their own.
bool BelongsInTray(const DesignerObject& object) {
    if (TypeIs(object, "Line")) return false;
    return object.Property("Width") == nullptr && object.Property("Height") == nullptr;
}

std::string Text(const DesignerObject& object, std::string_view property) {
    const model::DesignerProperty* found = object.Property(property);
    return found == nullptr ? std::string() : model::Unquoted(found->value);
}

// How the coordinates of the objects inside a container turn into pixels: its ScaleMode,
// from its own ScaleLeft/ScaleTop.
struct Scale {
    double x = 1 / kTwipsPerPixel;
    double y = 1 / kTwipsPerPixel;
    double left = 0;
    double top = 0;
};

// `size` is the container's inner size in pixels, for a user-defined scale.
Scale ScaleOf(const DesignerObject& container, const Scale& outer, double widthPixels, double heightPixels) {
    const std::optional<double> mode = NumberOf(container, "ScaleMode");
    if (!mode) return {outer.x, outer.y, 0, 0};
    const double twips = 1 / kTwipsPerPixel;
    Scale scale;
    switch (static_cast<int>(*mode)) {
    case 0: {  // user-defined: ScaleWidth units across the inner width
        const double width = NumberOr(container, "ScaleWidth", 0);
        const double height = NumberOr(container, "ScaleHeight", 0);
        scale.x = width != 0 ? widthPixels / width : twips;
        scale.y = height != 0 ? heightPixels / height : twips;
        scale.left = NumberOr(container, "ScaleLeft", 0);
        scale.top = NumberOr(container, "ScaleTop", 0);
        break;
    }
    case 2: scale.x = scale.y = 20 * twips; break;    // points
    case 3: scale.x = scale.y = 1; break;             // pixels
    case 4: scale.x = 120 * twips; scale.y = 240 * twips; break;  // characters
    case 5: scale.x = scale.y = 1440 * twips; break;  // inches
    case 6: scale.x = scale.y = 1440 / 25.4 * twips; break;  // millimetres
    case 7: scale.x = scale.y = 1440 / 2.54 * twips; break;  // centimetres
    default: break;                                   // twips
    }
    for (double* factor : {&scale.x, &scale.y}) *factor = Held(*factor, kLargestPixels);
    return scale;
}

Box Held(const Box& box) {
    return {Held(box.x, kLargestPixels), Held(box.y, kLargestPixels), Held(box.width, kLargestPixels),
            Held(box.height, kLargestPixels)};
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

FormPreview MeasureForm(const model::DesignerHeader& header, bool titleBar) {
    FormPreview preview;
    preview.titleBar = titleBar;
    if (header.objects.empty()) return preview;
    const DesignerObject& form = header.objects.front();
    preview.caption = titleBar ? Text(form, "Caption") : std::string();
    const double width = NumberOr(form, "Width", 4800) - 120;
    const double height = NumberOr(form, "Height", 3600) - (titleBar ? 405 : 120);
    preview.clientWidth = std::clamp(NumberOr(form, "ClientWidth", width) / kTwipsPerPixel, 0.0, kLargestPixels);
    preview.clientHeight = std::clamp(NumberOr(form, "ClientHeight", height) / kTwipsPerPixel, 0.0, kLargestPixels);
    preview.backColor = HtmlColour(form.Property("BackColor") ? form.Property("BackColor")->value : "");

    std::vector<Placed> placed(header.objects.size());
    placed[0].inner = ScaleOf(form, Scale{}, preview.clientWidth, preview.clientHeight);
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
            preview.tray.push_back({n, object.name, object.index, object.type});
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
        if (control.look == ControlLook::Line) {
            control.box.x = x(NumberOr(object, "X1", 0));
            control.box.y = y(NumberOr(object, "Y1", 0));
            control.box.width = x(NumberOr(object, "X2", 0)) - control.box.x;
            control.box.height = y(NumberOr(object, "Y2", 0)) - control.box.y;
        } else {
            control.box.x = x(NumberOr(object, "Left", 0));
            control.box.y = y(NumberOr(object, "Top", 0));
            control.box.width = NumberOr(object, "Width", 0) * outer.inner.x;
            control.box.height = NumberOr(object, "Height", 0) * outer.inner.y;
        }
        control.box = Held(control.box);
        control.caption = WithoutAccelerators(object.Property("Caption") ? Text(object, "Caption") : Text(object, "Text"));
        for (auto [property, colour] :
             {std::pair{"BackColor", &control.backColor}, std::pair{"ForeColor", &control.foreColor}}) {
            if (const model::DesignerProperty* found = object.Property(property)) *colour = HtmlColour(found->value);
        }
        control.alignment = static_cast<int>(NumberOr(object, "Alignment", 0));
        const int shape = static_cast<int>(NumberOr(object, "Shape", 0));
        control.oval = control.look == ControlLook::Shape && (shape == 2 || shape == 3);
        control.hidden = NumberOr(object, "Visible", -1) == 0;
        // What a frame, picture box or tab holds is placed from its corner, in its own scale.
        placed[n].x = control.box.x;
        placed[n].y = control.box.y;
        placed[n].inner = ScaleOf(object, outer.inner, control.box.width, control.box.height);
        preview.controls.push_back(std::move(control));
    }
    return preview;
}

}  // namespace pellorin::site
