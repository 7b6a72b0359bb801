#include "site/form_pages/CommonControls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Names.h"

namespace pellorin::site {

namespace {

using model::EqualsIgnoringAsciiCase;

bool Contains(std::string_view type, std::string_view part) {
    if (part.size() > type.size()) return false;
    for (std::size_t at = 0; at + part.size() <= type.size(); ++at) {
        if (EqualsIgnoringAsciiCase(type.substr(at, part.size()), part)) return true;
    }
    return false;
}

double Number(const model::DesignerProperty* property, double fallback) {
    if (property == nullptr) return fallback;
    const std::string text(property->value);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() || !std::isfinite(value) ? fallback : std::clamp(value, -1e7, 1e7);
}

std::vector<ControlPart> Parts(const model::DesignerObject& object, PreviewProperties& properties,
                               std::string_view prefix, std::string_view textField, double pixelsPerTwip,
                               const std::vector<ListImage>& images = {}) {
    std::vector<ControlPart> parts;
    for (const NumberedBlock& block : NumberedBlocks(object, prefix)) {
        ControlPart part;
        if (const ListImage* image = ImageOfBlock(images, block)) part.picture = image->picture;
        if (const model::DesignerProperty* text = block.Field(textField)) part.text = properties.Text(object, text->name);
        const model::DesignerProperty* width = block.Field("Object.Width");
        part.width = std::max(0.0, Number(width != nullptr ? width : block.Field("Width"), 0) * pixelsPerTwip);
        part.separator = Number(block.Field("Style"), 0) == 3;
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace

ControlLook LookOf(const model::DesignerObject& object) {
    const std::string_view type = ShortType(object.type);
    static constexpr std::pair<std::string_view, ControlLook> kExact[] = {
        {"CommandButton", ControlLook::Button}, {"Label", ControlLook::Label},
        {"TextBox", ControlLook::TextBox},       {"Frame", ControlLook::Frame},
        {"CheckBox", ControlLook::CheckBox},     {"OptionButton", ControlLook::OptionButton},
        {"ListBox", ControlLook::ListBox},       {"FileListBox", ControlLook::ListBox},
        {"DirListBox", ControlLook::ListBox},    {"ComboBox", ControlLook::ComboBox},
        {"DriveListBox", ControlLook::ComboBox}, {"PictureBox", ControlLook::Picture},
        {"Image", ControlLook::Image},           {"Shape", ControlLook::Shape},
        {"Line", ControlLook::Line},             {"HScrollBar", ControlLook::HScrollBar},
        {"VScrollBar", ControlLook::VScrollBar}, {"SSTab", ControlLook::Tabs},
        {"TabStrip", ControlLook::Tabs},
    };
    for (const auto& [name, look] : kExact) {
        if (EqualsIgnoringAsciiCase(type, name)) return look;
    }
    // By what the name says, the more particular words first: a ListView is no list box.
    static constexpr std::pair<std::string_view, ControlLook> kByWord[] = {
        {"ListView", ControlLook::ListView},   {"TreeView", ControlLook::TreeView},
        {"ProgressBar", ControlLook::ProgressBar}, {"Slider", ControlLook::Slider},
        {"StatusBar", ControlLook::StatusBar}, {"Toolbar", ControlLook::Toolbar},
        {"Command", ControlLook::Button},      {"Button", ControlLook::Button},
        {"Ribbon", ControlLook::Button},       {"Check", ControlLook::CheckBox},
        {"Option", ControlLook::OptionButton}, {"Radio", ControlLook::OptionButton},
        {"Frame", ControlLook::Frame},         {"Panel", ControlLook::Panel},
        {"Label", ControlLook::Label},         {"Combo", ControlLook::ComboBox},
        {"Text", ControlLook::TextBox},        {"MaskEd", ControlLook::TextBox},
        {"List", ControlLook::ListBox},
    };
    for (const auto& [word, look] : kByWord) {
        if (Contains(type, word)) return look;
    }
    return ControlLook::Other;
}

void ReadCommonControl(const model::DesignerObject& object, PreviewProperties& properties, const ImageLists& imageLists,
                       double pixelsPerTwip, DrawnControl& control) {
    switch (control.look) {
    case ControlLook::ListView:
        control.parts = Parts(object, properties, "ColumnHeader(", "Text", pixelsPerTwip);
        break;
    case ControlLook::StatusBar: control.parts = Parts(object, properties, "Panels.Panel", "Text", pixelsPerTwip); break;
    case ControlLook::Toolbar:
        control.parts = Parts(object, properties, "Buttons.Button", "Caption", pixelsPerTwip, imageLists.NamedBy(object));
        break;
    case ControlLook::ProgressBar:
    case ControlLook::Slider: {
        const double low = Number(object.Property("Min"), 0);
        const double high = Number(object.Property("Max"), control.look == ControlLook::Slider ? 10 : 100);
        const double value = Number(object.Property("Value"), low);
        control.fraction = high > low ? std::clamp((value - low) / (high - low), 0.0, 1.0) : 0;
        break;
    }
    default: break;
    }
}

}  // namespace pellorin::site
