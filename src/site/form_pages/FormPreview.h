#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Companion.h"
#include "model/DesignerHeader.h"
#include "site/form_pages/PreviewFonts.h"

namespace pellorin::site {

// How a control is drawn.
enum class ControlLook {
    Button,
    Label,
    TextBox,
    Frame,
    CheckBox,
    OptionButton,
    ListBox,
    ComboBox,
    Picture,  // PictureBox, and other containers
    Image,
    Shape,
    Line,
    HScrollBar,
    VScrollBar,
    Tabs,     // SSTab, TabStrip: a row of tabs over a page
    Panel,    // SSPanel and its kin: a raised box with its caption in the middle
    ListView,
    TreeView,
    ProgressBar,
    Slider,
    StatusBar,
    Toolbar,
    Other,  // a component's control: a box with its type's name
};

struct Box {
    double x = 0;  // pixels from the left of the form's client area
    double y = 0;
    double width = 0;
    double height = 0;
};

struct FormPreview;

// A column header of a ListView, a panel of a StatusBar, a button of a Toolbar.
struct ControlPart {
    std::string text;        // bytes of the file's code page
    double width = 0;        // pixels; 0: as its text needs
    bool separator = false;  // a Toolbar's gap between groups of buttons
    model::CompanionPicture picture;  // a Toolbar button's, from its image list
};

// A control as the designer draws it. Texts are bytes of the file's code page.
struct DrawnControl {
    std::size_t object;        // in the header's objects
    std::string name;
    std::optional<int> index;  // of an element of a control array
    std::string type;          // "VB.CommandButton"
    ControlLook look;
    Box box;                   // a line's from its first point to its second
    std::string caption;       // Caption, else Text; accelerator marks removed
    Font font;                         // its own, else its container's
    std::vector<std::string> items;    // a list box's or combo box's List
    model::CompanionPicture picture;   // its Picture, from the companion
    bool multiLine = false;            // a text box's MultiLine
    bool stretch = false;              // an Image's Stretch: its picture fills the box
    bool graphical = false;            // Style = 1: a button or box that shows its picture
    std::vector<std::string> tabs;     // a tab control's captions
    bool pagesHeld = false;            // a tab control whose pages hold controls
    int parent = -1;                   // the drawn control it sits in, by its place in `controls`
    int page = -1;                     // a tab control's child: the page it is on
    std::string backColor;     // "#rrggbb" when the header sets one, else empty
    std::string foreColor;
    int alignment = 0;         // a label's or text box's: 0 left, 1 right, 2 centred
    bool oval = false;         // a Shape drawn as an oval or circle
    bool hidden = false;       // Visible = False: drawn, but not there when the program runs
    bool disabled = false;     // Enabled = False: its caption greyed
    bool checked = false;      // a check box's or option button's Value
    bool flat = false;         // Appearance = 0
    bool borderless = false;   // BorderStyle = 0 where a border is the default
    bool bordered = false;     // BorderStyle = 1 where none is the default (a label)
    std::vector<ControlPart> parts;
    double fraction = 0;       // a ProgressBar's or Slider's Value, from Min (0) to Max (1)
    const FormPreview* design = nullptr;  // a user control of the project: its own design
};

struct MenuTitle {
    std::size_t object;
    std::string name;
    std::optional<int> index;
    std::string caption;  // accelerator marks removed
};

// A control that has no place on the form when the program runs (Timer, CommonDialog ...).
struct TrayControl {
    std::size_t object;
    std::string name;
    std::optional<int> index;
    std::string type;
    std::vector<model::CompanionPicture> images;  // an ImageList's
};

// A form, user control, property page or user document as the designer shows it, in pixels
// (15 twips each, at 96 DPI), read from its designer header.
struct FormPreview {
    std::string caption;  // the title bar's; empty when there is none
    bool titleBar = true;  // forms and MDI forms have one; user controls and pages do not
    double clientWidth = 0;
    double clientHeight = 0;
    int scaleMode = 1;  // the form's ScaleMode: 0 user, 1 twips, 3 pixels ...
    std::string backColor;
    model::CompanionPicture icon;  // of the title bar
    std::vector<MenuTitle> menuBar;
    std::vector<DrawnControl> controls;  // in header order: containers before what they hold
    std::vector<TrayControl> tray;
    std::vector<std::string> notes;  // what the companion could not give, one sentence each (bytes)
};

// The design of the project's own user control that a control of the header is, or null when it
// is none of them or their depth is spent. What it gives must outlive the preview that points to it.
using DesignLookup = std::function<const FormPreview*(const model::DesignerObject& control)>;

// `companions` are the binary files the header points into; what they cannot give is drawn as a
// placeholder and named in the preview's notes.
FormPreview MeasureForm(const model::DesignerHeader& header, bool titleBar,
                        const std::vector<model::CompanionFile>& companions = {}, const DesignLookup& designs = {});


// A control type without its library: "VB.CommandButton" is "CommandButton".
std::string_view ShortType(std::string_view type);

// How a ScaleMode reads in the form's facts: "pixels", "user".
std::string ScaleModeName(int mode);

// A caption without its accelerator marks: "&File" is "File", "&&" is "&".
std::string WithoutAccelerators(std::string_view caption);

// "#rrggbb" of a colour value as the designer writes it (&H00BBGGRR&); empty for a system colour
// or anything else.
std::string HtmlColour(std::string_view value);

// "#rrggbb" of a colour as the preview draws it: an explicit colour, or a system colour
// (&H8000000F&, the button face) in Windows' classic scheme.
std::string DrawnColour(std::string_view value);

}  // namespace pellorin::site
