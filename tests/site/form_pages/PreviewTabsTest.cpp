// The pages of a tab control: which page each control is on, where the parked ones stand on
// theirs, the captions of the tabs, and the order that draws each page as one group.
#include <gtest/gtest.h>

#include "model/DesignerHeader.h"
#include "site/form_pages/FormPreview.h"
#include "site/form_pages/PreviewSvg.h"
#include "site/form_pages/PreviewTabs.h"

namespace pellorin::site {
namespace {

FormPreview Measured(const std::vector<std::string>& lines) {
    model::SourceText text;
    for (const std::string& line : lines) text.AddLine(line);
    return MeasureForm(model::ReadDesignerHeader(text), true);
}

const std::vector<std::string> kTabbed = {
    "VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight = 3000", "   ClientWidth = 4500",
    "   Begin TabDlg.SSTab tabA ", "      Height = 2400", "      Left = 150", "      Top = 150", "      Width = 4200",
    "      Tabs = 2", "      TabCaption(0) = \"&One\"", "      Tab(0).Control(0)= \"lblOne\"",
    "      TabCaption(1) = \"T&wo\"", "      Tab(1).Control(0)= \"fraTwo\"", "      Tab(1).Control(1)= \"chkTwo(3)\"",
    "      Begin VB.Frame fraTwo ", "         Height = 900", "         Left = -74850", "         Top = 450",
    "         Width = 1500", "         Begin VB.Label lblInFrame ", "            Height = 300", "            Left = 150",
    "            Top = 300", "            Width = 600", "         End", "      End", "      Begin VB.Label lblOne ",
    "         Height = 300", "         Left = 150", "         Top = 450", "         Width = 600", "      End",
    "      Begin VB.CheckBox chkTwo ", "         Height = 300", "         Index = 3", "         Left = -73350",
    "         Top = 450", "         Width = 600", "      End", "   End", "   Begin VB.Label lblAfter ",
    "      Height = 300", "      Left = 150", "      Top = 2700", "      Width = 600", "   End", "End"};

TEST(PreviewTabs, ParkedControlsStandOnTheirOwnPages) {
    const FormPreview preview = Measured(kTabbed);
    std::vector<std::string> placed;
    for (const DrawnControl& control : preview.controls) {
        placed.push_back(control.name + " page " + std::to_string(control.page) + " at " + Pixels(control.box.x) + "," +
                         Pixels(control.box.y));
    }
    EXPECT_EQ(placed, (std::vector<std::string>{"tabA page -1 at 10,10", "fraTwo page 1 at 20,40",
                                                "lblInFrame page -1 at 30,60", "lblOne page 0 at 20,40",
                                                "chkTwo page 1 at 120,40", "lblAfter page -1 at 10,180"}));
    EXPECT_EQ(preview.controls[0].tabs, (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(preview.controls[0].pagesHeld);
}

TEST(PreviewTabs, EachPageIsDrawnAsOneGroupInHeaderOrder) {
    const FormPreview preview = Measured(kTabbed);
    std::string steps;
    for (const DrawStep& step : DrawingOrder(preview.controls)) {
        switch (step.kind) {
        case DrawStep::Control: steps += preview.controls[step.control].name + " "; break;
        case DrawStep::OpenPages: steps += "[ "; break;
        case DrawStep::OpenPage: steps += "page" + std::to_string(step.page) + "( "; break;
        case DrawStep::ClosePage: steps += ") "; break;
        case DrawStep::ClosePages: steps += "] "; break;
        }
    }
    EXPECT_EQ(steps, "tabA [ page0( lblOne ) page1( fraTwo lblInFrame chkTwo ) ] lblAfter ");
}

TEST(PreviewTabs, ATabStripNamesItsTabsInOrder) {
    const FormPreview preview = Measured(
        {"VERSION 5.00", "Begin VB.Form frmA ", "   Begin MSComctlLib.TabStrip tsA ", "      Height = 900",
         "      Width = 3000", "      BeginProperty Tabs {1EFB6598-857C-11D1-B16A-00C0F0283628} ", "         NumTabs = 10",
         "         BeginProperty Tab10 {1EFB659A-857C-11D1-B16A-00C0F0283628} ", "            Caption = \"Ten\"",
         "         EndProperty", "         BeginProperty Tab2 {1EFB659A-857C-11D1-B16A-00C0F0283628} ",
         "            Caption = \"&Two\"", "         EndProperty", "      EndProperty", "   End", "End"});
    ASSERT_EQ(preview.controls.size(), 1u);
    EXPECT_EQ(preview.controls[0].look, ControlLook::Tabs);
    EXPECT_EQ(preview.controls[0].tabs, (std::vector<std::string>{"Two", "Ten"}));
    EXPECT_FALSE(preview.controls[0].pagesHeld);
}

}  // namespace
}  // namespace pellorin::site
