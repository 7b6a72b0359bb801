#pragma once

#include <string>
#include <string_view>

#include "model/DesignerHeader.h"

namespace pellorin::site {

// A control's font as the designer draws its caption.
struct Font {
    std::string family = "MS Sans Serif";  // bytes, as the header names it
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

// The font VB gives a control that names none: VB3's was bold.
Font DefaultFont(const model::DesignerHeader& header);

// The object's own font, from its BeginProperty Font block or VB3's FontName, FontSize, FontBold,
// FontItalic, FontUnderline and FontStrikethru; what it does not set comes from `inherited`, its
// container's, as the designer gives a new control its form's font.
Font FontOf(const model::DesignerObject& object, const Font& inherited);

// The CSS font-family list: the family itself, then the kind of face that stands in for it
// ("MS Sans Serif" -> "\"MS Sans Serif\", Tahoma, \"DejaVu Sans\", sans-serif").
std::string FamilyChain(std::string_view family);

// Declarations for a style attribute: the family chain (of the family decoded to UTF-8), the size
// in pixels at 96 DPI and the weight, slant and lines.
std::string FontCss(const Font& font, const std::string& familyUtf8);

// Pixels of the font's size at 96 DPI.
inline double FontPixels(const Font& font) { return font.points * 96 / 72; }

}  // namespace pellorin::site
