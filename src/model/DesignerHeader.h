#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SourceText.h"

namespace pellorin::model {

struct DesignerProperty {
    std::string name;   // "Caption"; inside BeginProperty blocks "Font.Name"
    std::string value;  // as written after "=", without a trailing comment: "\"Order Entry\"", "375"
    std::uint32_t line;
};

// One Begin ... End block: the form, user control or class itself, or a control on it.
struct DesignerObject {
    std::string type;  // "VB.CommandButton", "CommandButton" in VB3, empty for a class's BEGIN block
    std::string name;
    std::optional<int> index;  // the Index property: an element of a control array
    int container = -1;        // the object this one sits in, by its place in `objects`
    std::uint32_t line = 0;    // of the Begin line
    std::uint32_t column = 0;  // of the name on it
    std::vector<DesignerProperty> properties;

    const DesignerProperty* Property(std::string_view name) const;
};

struct DesignerAttribute {
    std::string name;   // "VB_Name"
    std::string value;  // as written: "\"frmMain\"", "False"
    std::uint32_t line;
    std::uint32_t valueColumn;
};

// The part of a form, user control, property page, user document, designer or class file that the
// designer writes before the code: the VERSION line, the components used (Object = ... lines), the
// nested Begin/BeginProperty/End blocks and the Attribute lines. A module has only Attribute lines;
// a VB3 module has no header at all.
struct DesignerHeader {
    std::string version;                   // "5.00", "1.0 CLASS"; empty without a VERSION line
    std::vector<std::string> components;   // the values of the Object = lines
    std::vector<DesignerObject> objects;   // in file order; the first is the outermost block
    std::vector<DesignerAttribute> attributes;
    std::uint32_t lineCount = 0;           // lines 1 to lineCount are the header

    const DesignerAttribute* Attribute(std::string_view name) const;
    // Whether the attribute is there and True: VB_Exposed, VB_PredeclaredId.
    bool IsTrue(std::string_view name) const;
    // The VB_Name attribute, else the outermost block's name; empty when neither is there.
    std::string VbName() const;
};

DesignerHeader ReadDesignerHeader(const SourceText& text);

// A value without its quotes, with "" read as one quote; other values as they are.
std::string Unquoted(std::string_view value);

}  // namespace pellorin::model
