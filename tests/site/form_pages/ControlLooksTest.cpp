// How a control of any library is drawn, from its type; the colours it is drawn in; and what the
// common controls show of their blocks.
#include <gtest/gtest.h>

#include "model/DesignerHeader.h"
#include "site/form_pages/CommonControls.h"
#include "site/form_pages/FormPreview.h"

namespace pellorin::site {
namespace {

struct LookCase {
    const char* type;
    ControlLook look;
};

class ControlLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(ControlLooks, FollowTheTypesName) {
    model::DesignerObject object;
    object.type = GetParam().type;
    EXPECT_EQ(static_cast<int>(LookOf(object)), static_cast<int>(GetParam().look));
}

INSTANTIATE_TEST_SUITE_P(
    Site, ControlLooks,
    ::testing::Values(LookCase{"VB.CommandButton", ControlLook::Button}, LookCase{"CommandButton", ControlLook::Button},
                      LookCase{"Threed.SSCommand", ControlLook::Button}, LookCase{"SSRibbon", ControlLook::Button},
                      LookCase{"Threed.SSPanel", ControlLook::Panel}, LookCase{"SSFrame", ControlLook::Frame},
                      LookCase{"Threed.SSCheck", ControlLook::CheckBox}, LookCase{"SSOption", ControlLook::OptionButton},
                      LookCase{"MSComctlLib.ListView", ControlLook::ListView},
                      LookCase{"ComctlLib.TreeView", ControlLook::TreeView},
                      LookCase{"MSComctlLib.ProgressBar", ControlLook::ProgressBar},
                      LookCase{"MSComctlLib.Slider", ControlLook::Slider},
                      LookCase{"MSComctlLib.StatusBar", ControlLook::StatusBar},
                      LookCase{"MSComctlLib.Toolbar", ControlLook::Toolbar}, LookCase{"TabDlg.SSTab", ControlLook::Tabs},
                      LookCase{"RichTextLib.RichTextBox", ControlLook::TextBox},
                      LookCase{"MSMask.MaskEdBox", ControlLook::TextBox}, LookCase{"MSDataListLib.DataCombo", ControlLook::ComboBox},
                      LookCase{"MSFlexGridLib.MSFlexGrid", ControlLook::Other}),
    [](const auto& info) {
        std::string name = info.param.type;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ControlColours, SystemColoursTakeTheClassicScheme) {
    EXPECT_EQ(DrawnColour("&H8000000F&"), "#d4d0c8");  // button face
    EXPECT_EQ(DrawnColour("&H80000005&"), "#ffffff");  // window
    EXPECT_EQ(DrawnColour("&H80000012&"), "#000000");  // button text
    EXPECT_EQ(DrawnColour("&H80000018&"), "#ffffe1");  // tooltip background
    EXPECT_EQ(DrawnColour("&H800000FF&"), "");         // no such system colour
    EXPECT_EQ(DrawnColour("&H00FF0000&"), "#0000ff");
    EXPECT_EQ(DrawnColour("Blue"), "");
}

TEST(CommonControls, ShowTheirBlocksInOrder) {
    model::SourceText text;
    for (const char* line :
         {"VERSION 5.00", "Begin VB.Form frmA ", "   Begin MSComctlLib.StatusBar sbrA ", "      Height = 300",
          "      Width = 4500", "      BeginProperty Panels {8E3867A5-8586-11D1-B16A-00C0F0283628} ",
          "         NumPanels = 2", "         BeginProperty Panel2 {8E3867AB-8586-11D1-B16A-00C0F0283628} ",
          "            Object.Width = 1500", "            Text = \"Second\"", "         EndProperty",
          "         BeginProperty Panel1 {8E3867AB-8586-11D1-B16A-00C0F0283628} ", "            Text = \"First\"",
          "         EndProperty", "      EndProperty", "   End", "   Begin MSComctlLib.ProgressBar prgA ",
          "      Height = 300", "      Width = 4500", "      Max = 50", "      Min = 10", "      Value = 20", "   End",
          "End"}) {
        text.AddLine(line);
    }
    const FormPreview preview = MeasureForm(model::ReadDesignerHeader(text), true);
    ASSERT_EQ(preview.controls.size(), 2u);
    const auto& parts = preview.controls[0].parts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].text, "First");
    EXPECT_EQ(parts[0].width, 0);
    EXPECT_EQ(parts[1].text, "Second");
    EXPECT_EQ(parts[1].width, 100);
    EXPECT_DOUBLE_EQ(preview.controls[1].fraction, 0.25);
}

}  // namespace
}  // namespace pellorin::site
