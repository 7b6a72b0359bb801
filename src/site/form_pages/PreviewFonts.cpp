#include "site/form_pages/PreviewFonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Names.h"
#include "site/form_pages/PreviewSvg.h"

namespace pellorin::site {

namespace {

using model::EqualsIgnoringAsciiCase;

const model::DesignerProperty* FirstOf(const model::DesignerObject& object, std::string_view a, std::string_view b) {
    const model::DesignerProperty* found = object.Property(a);
    return found != nullptr ? found : object.Property(b);
}

std::optional<double> Number(const model::DesignerProperty* property) {
    if (property == nullptr) return std::nullopt;
    const std::string text(property->value);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Flag(bool& flag, const model::DesignerProperty* property) {
    if (const std::optional<double> value = Number(property)) flag = *value != 0;
}

// Faces that Windows drew in each kind, by the start of their names.
constexpr std::string_view kSerif[] = {"Times", "MS Serif", "Georgia", "Garamond", "Book Antiqua", "Century",
                                       "Bookman", "Palatino", "Roman", "Cambria"};
constexpr std::string_view kMonospace[] = {"Courier", "Fixedsys", "Terminal", "Lucida Console", "Consolas",
                                           "Lucida Sans Typewriter", "OCR"};

bool StartsWithOneOf(std::string_view family, const auto& names) {
    return std::any_of(std::begin(names), std::end(names), [&](std::string_view name) {
        return family.size() >= name.size() && EqualsIgnoringAsciiCase(family.substr(0, name.size()), name);
    });
}

std::string Quoted(std::string_view family) {
    std::string out = "'";
    for (char c : family) {
        if (c != '\'' && c != '\\' && c != '"' && c != ';' && c != '<' && c != '>' && c != '&') out += c;
    }
    return out + "'";
}

}  // namespace

Font DefaultFont(const model::DesignerHeader& header) {
    Font font;
    font.bold = header.version.starts_with("2.") || header.version.starts_with("1.");
    return font;
}

Font FontOf(const model::DesignerObject& object, const Font& inherited) {
    Font font = inherited;
    if (const model::DesignerProperty* name = FirstOf(object, "Font.Name", "FontName")) {
        const std::string family = model::Unquoted(name->value);
        if (!family.empty()) font.family = family;
    }
    if (const std::optional<double> size = Number(FirstOf(object, "Font.Size", "FontSize"))) {
        font.points = std::clamp(*size, 1.0, 128.0);
    }
    if (const std::optional<double> weight = Number(object.Property("Font.Weight"))) font.bold = *weight >= 600;
    Flag(font.bold, FirstOf(object, "Font.Bold", "FontBold"));
    Flag(font.italic, FirstOf(object, "Font.Italic", "FontItalic"));
    Flag(font.underline, FirstOf(object, "Font.Underline", "FontUnderline"));
    Flag(font.strikethrough, FirstOf(object, "Font.Strikethrough", "FontStrikethru"));
    return font;
}

std::string FamilyChain(std::string_view family) {
    if (StartsWithOneOf(family, kSerif)) return Quoted(family) + ", 'Times New Roman', 'DejaVu Serif', serif";
    if (StartsWithOneOf(family, kMonospace)) return Quoted(family) + ", 'Courier New', 'DejaVu Sans Mono', monospace";
    return Quoted(family) + ", Tahoma, 'DejaVu Sans', sans-serif";
}

std::string FontCss(const Font& font, const std::string& familyUtf8) {
    std::string css = "font-family:" + FamilyChain(familyUtf8) + ";font-size:" + Pixels(FontPixels(font)) + "px";
    css += font.bold ? ";font-weight:700" : ";font-weight:400";
    if (font.italic) css += ";font-style:italic";
    if (font.underline || font.strikethrough) {
        css += ";text-decoration:";
        css += font.underline && font.strikethrough ? "underline line-through" : font.underline ? "underline" : "line-through";
    }
    return css;
}

}  // namespace pellorin::site
