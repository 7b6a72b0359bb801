// The drawn preview of a form: where each control goes, in pixels, from its designer header.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <vector>

#include "model/DesignerHeader.h"
#include "site/HtmlScan.h"
#include "site/form_pages/FormPreview.h"
#include "site/form_pages/PreviewSvg.h"
#include "support/DesignerLines.h"

namespace pellorin::site {
namespace {

using test::HeaderOf;

const char* LookName(ControlLook look) {
    switch (look) {
    case ControlLook::Button: return "button";
    case ControlLook::Label: return "label";
    case ControlLook::TextBox: return "text";
    case ControlLook::Frame: return "frame";
    case ControlLook::OptionButton: return "option";
    case ControlLook::Picture: return "picture";
    case ControlLook::Line: return "line";
    case ControlLook::Other: return "other";
    default: return "?";
    }
}

// Everything the drawing shows, one item a line: "client 300x200", "menu File",
// "cmdOK button 10,20 100x30 'OK'", "tray tmrClock".
std::string Described(const FormPreview& preview) {
    std::string text = "client " + Pixels(preview.clientWidth) + "x" + Pixels(preview.clientHeight) + "\n";
    for (const MenuTitle& menu : preview.menuBar) text += "menu " + menu.caption + "\n";
    for (const DrawnControl& control : preview.controls) {
        text += control.name + (control.index ? "(" + std::to_string(*control.index) + ")" : "") + " " +
                LookName(control.look) + " " + Pixels(control.box.x) + "," + Pixels(control.box.y) + " " +
                Pixels(control.box.width) + "x" + Pixels(control.box.height);
        if (!control.caption.empty()) text += " '" + control.caption + "'";
        text += "\n";
    }
    for (const TrayControl& control : preview.tray) text += "tray " + control.name + "\n";
    return text;
}

struct GeometryCase {
    const char* name;
    std::vector<std::string> header;
    const char* drawn;
};

class PreviewGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PreviewGeometry, PlacesEveryControl) {
    EXPECT_EQ(Described(MeasureForm(HeaderOf(GetParam().header), true)), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Site, PreviewGeometry,
    ::testing::Values(
        GeometryCase{"TwipsToPixels",
                     {"VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                      "   Begin VB.CommandButton cmdOK ", "      Caption         =   \"&OK\"", "      Height          =   450",
                      "      Left            =   150", "      Top             =   300", "      Width           =   1500",
                      "   End", "End"},
                     "client 300x200\ncmdOK button 10,20 100x30 'OK'\n"},
        GeometryCase{"ContainersOffsetTheirChildren",
                     {"VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                      "   Begin VB.Frame fraOuter ", "      Height          =   2250", "      Left            =   300",
                      "      Top             =   600", "      Width           =   3000",
                      "      Begin VB.PictureBox picInner ", "         Height          =   1500",
                      "         Left            =   150", "         Top             =   150", "         Width           =   1500",
                      "         Begin VB.Label lblDeep ", "            Caption         =   \"Deep\"",
                      "            Height          =   255", "            Left            =   75",
                      "            Top             =   150", "            Width           =   600", "         End",
                      "      End", "   End", "End"},
                     "client 300x200\nfraOuter frame 20,40 200x150\npicInner picture 30,50 100x100\n"
                     "lblDeep label 37,62 40x17 'Deep'\n"},
        GeometryCase{"ControlArrayElementsAtTheirOwnPlaces",
                     {"VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                      "   Begin VB.OptionButton optShow ", "      Caption         =   \"O&pen\"", "      Height          =   255",
                      "      Index           =   0", "      Left            =   120", "      Top             =   320",
                      "      Width           =   1215", "   End", "   Begin VB.OptionButton optShow ",
                      "      Caption         =   \"&All\"", "      Height          =   255", "      Index           =   1",
                      "      Left            =   1560", "      Top             =   320", "      Width           =   1215",
                      "   End", "End"},
                     "client 300x200\noptShow(0) option 8,21.33 81x17 'Open'\noptShow(1) option 104,21.33 81x17 'All'\n"},
        GeometryCase{"MenusMakeTheMenuBarNotShapes",
                     {"VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                      "   Begin VB.Menu mnuFile ", "      Caption         =   \"&File\"", "      Begin VB.Menu mnuFileExit ",
                      "         Caption         =   \"E&xit\"", "      End", "   End", "   Begin VB.Menu mnuPopup ",
                      "      Caption         =   \"Popup\"", "      Visible         =   0   'False", "   End",
                      "   Begin VB.Menu mnuHelp ", "      Caption         =   \"&Help && Support\"", "   End", "End"},
                     "client 300x200\nmenu File\nmenu Help & Support\n"},
        GeometryCase{"InvisibleControlsGoToTheTray",
                     {"VERSION 5.00", "Object = \"{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0\"; \"comdlg32.ocx\"",
                      "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                      "   Begin VB.Timer tmrClock ", "      Interval        =   1000", "      Left            =   120",
                      "      Top             =   120", "   End", "   Begin MSComDlg.CommonDialog dlgOpen ",
                      "      Left            =   600", "      Top             =   120", "   End", "End"},
                     "client 300x200\ntray tmrClock\ntray dlgOpen\n"},
        GeometryCase{"Vb3FormAndComponentControl",
                     {"VERSION 2.00", "Begin Form frmStock ", "   Caption         =   \"Stock\"",
                      "   ClientHeight    =   4500", "   ClientWidth     =   7305", "   Begin CommandButton cmdEdit ",
                      "      Caption         =   \"&Edit...\"", "      Height          =   375",
                      "      Left            =   6000", "      Top             =   120", "      Width           =   1095",
                      "   End", "   Begin Grid grdItems ", "      Height          =   2775", "      Left            =   120",
                      "      Top             =   120", "      Width           =   5775", "   End", "End"},
                     "client 487x300\ncmdEdit button 400,8 73x25 'Edit...'\ngrdItems other 8,8 385x185\n"},
        GeometryCase{"APixelScaleFormStillHoldsTwips",
                     {"VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                      "   ScaleHeight     =   200", "   ScaleMode       =   3  'Pixel", "   ScaleWidth      =   300",
                      "   Begin VB.TextBox txtName ", "      Height          =   315", "      Left            =   150",
                      "      Text            =   \"Name\"", "      Top             =   180", "      Width           =   1815",
                      "   End", "   Begin VB.PictureBox picPixels ", "      BorderStyle     =   0  'None",
                      "      Height          =   1500", "      Left            =   1500", "      ScaleMode       =   3  'Pixel",
                      "      Top             =   1500", "      Width           =   1500", "      Begin VB.Label lblIn ",
                      "         Height          =   300", "         Left            =   150", "         Top             =   150",
                      "         Width           =   600", "      End", "   End", "   Begin VB.Line linRule ",
                      "      X1              =   0", "      X2              =   4500", "      Y1              =   600",
                      "      Y2              =   600", "   End", "End"},
                     "client 300x200\ntxtName text 10,12 121x21 'Name'\npicPixels picture 100,100 100x100\n"
                     "lblIn label 110,110 40x20\nlinRule line 0,40 300x0\n"},
        GeometryCase{"AUserScaleFormHoldsItsOwnUnits",
                     {"VERSION 2.00", "Begin Form frmChart ", "   Height          =   3405", "   ScaleHeight     =   100",
                      "   ScaleLeft       =   -50", "   ScaleMode       =   0  'User", "   ScaleTop        =   10",
                      "   ScaleWidth      =   200", "   Width           =   4620", "   Begin CommandButton cmdGo ",
                      "      Height          =   10", "      Left            =   0", "      Top             =   60",
                      "      Width           =   40", "   End", "End"},
                     "client 300x200\ncmdGo button 75,100 60x20\n"},
        GeometryCase{"NestedContainersEachFollowTheirOwnScale",
                     {"VERSION 2.00", "Begin Form frmChart ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                      "   ScaleHeight     =   20", "   ScaleMode       =   0  'User", "   ScaleWidth      =   30",
                      "   Begin PictureBox picTwips ", "      BorderStyle     =   0  'None", "      Height          =   10",
                      "      Left            =   10", "      Top             =   5", "      Width           =   10",
                      "      Begin PictureBox picUser ", "         BorderStyle     =   0  'None",
                      "         Height          =   750", "         Left            =   150", "         ScaleHeight     =   2",
                      "         ScaleMode       =   0  'User", "         ScaleWidth      =   2",
                      "         Top             =   150", "         Width           =   750", "         Begin Label lblHalf ",
                      "            Height          =   1", "            Left            =   1",
                      "            Top             =   1", "            Width           =   1", "         End", "      End",
                      "   End", "End"},
                     "client 300x200\npicTwips picture 100,50 100x100\npicUser picture 110,60 50x50\n"
                     "lblHalf label 135,85 25x25\n"},
        GeometryCase{"ABorderedPictureBoxPlacesFromInsideItsBorder",
                     {"VERSION 5.00", "Begin VB.Form frmA ", "   ClientHeight    =   3000", "   ClientWidth     =   4500",
                      "   Begin VB.PictureBox picFlat ", "      Appearance      =   0  'Flat", "      Height          =   1500",
                      "      Left            =   0", "      Top             =   0", "      Width           =   1500",
                      "      Begin VB.Label lblA ", "         Height          =   150", "         Left            =   0",
                      "         Top             =   0", "         Width           =   150", "      End", "   End",
                      "   Begin VB.PictureBox pic3D ", "      Height          =   1500", "      Left            =   1500",
                      "      Top             =   0", "      Width           =   1500", "      Begin VB.Label lblB ",
                      "         Height          =   150", "         Left            =   0", "         Top             =   0",
                      "         Width           =   150", "      End", "   End", "End"},
                     "client 300x200\npicFlat picture 0,0 100x100\nlblA label 1,1 10x10\npic3D picture 100,0 100x100\n"
                     "lblB label 102,2 10x10\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewSvg, OneLinkedShapePerControlAndOneIconPerTrayControl) {
    const model::DesignerHeader header = HeaderOf(
        {"VERSION 5.00", "Begin VB.Form frmA ", "   Caption         =   \"A & B\"", "   ClientHeight    =   3000",
         "   ClientWidth     =   4500", "   Begin VB.OptionButton optShow ", "      Height          =   255",
         "      Index           =   0", "      Left            =   120", "      Top             =   320",
         "      Width           =   1215", "   End", "   Begin VB.OptionButton optShow ", "      Height          =   255",
         "      Index           =   1", "      Left            =   1560", "      Top             =   320",
         "      Width           =   1215", "   End", "   Begin VB.CommandButton cmdOK ", "      Caption         =   \"<OK>\"",
         "      Height          =   450", "      Left            =   150", "      Top             =   900",
         "      Width           =   1500", "   End", "   Begin VB.Timer tmrClock ", "      Left            =   120",
         "      Top             =   120", "   End", "End"});
    std::string svg;
    AppendPreviewSvg(svg, MeasureForm(header, true), "frmA", [](std::string_view bytes) { return std::string(bytes); });
    const testing::ScannedPage page = testing::ScanPage(svg);
    ASSERT_EQ(page.controls.size(), 3u);
    EXPECT_EQ(page.controls[0].at("data-control"), "optShow");
    EXPECT_EQ(page.controls[0].at("data-index"), "0");
    EXPECT_EQ(page.controls[1].at("data-index"), "1");
    EXPECT_EQ(page.controls[1].at("x"), "104");
    EXPECT_EQ(page.controls[2].at("data-control"), "cmdOK");
    EXPECT_EQ(page.controls[2].count("data-index"), 0u);
    EXPECT_EQ(page.controls[2].at("width"), "100");
    ASSERT_EQ(page.trayed.size(), 1u);
    EXPECT_EQ(page.trayed[0].at("data-tray"), "tmrClock");
    std::vector<std::string> hrefs;
    for (const testing::ScannedLink& link : page.links) hrefs.push_back(link.href);
    EXPECT_EQ(hrefs, (std::vector<std::string>{"#ctl-optShow-0", "#ctl-optShow-1", "#ctl-cmdOK", "#ctl-tmrClock"}));
    EXPECT_NE(svg.find("&lt;OK&gt;"), std::string::npos) << "captions are escaped";
    EXPECT_NE(svg.find("A &amp; B"), std::string::npos);
}

// Every size a header can hold gives a drawing of finite numbers, however big, small or odd it is.
class HostileNumbers : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileNumbers, GiveFiniteDrawings) {
    const std::string value = GetParam();
    std::vector<std::string> header = {"VERSION 5.00", "Begin VB.Form frmOdd", "   ClientWidth = " + value,
                                       "   ClientHeight = " + value, "   ScaleMode = " + value};
    for (const char* container : {"Frame fraUser", "PictureBox picUser"}) {
        header.insert(header.end(), {std::string("   Begin VB.") + container, "      ScaleMode = 0",
                                     "      ScaleWidth = " + value, "      ScaleHeight = " + value,
                                     "      ScaleLeft = " + value, "      Left = " + value, "      Top = " + value,
                                     "      Width = " + value, "      Height = " + value});
    }
    header.insert(header.end(), {"   Begin VB.PictureBox picSized", "      ScaleMode = 0", "      ScaleWidth = " + value,
                                 "      ScaleHeight = " + value, "      Width = 3000", "      Height = 3000",
                                 "      Begin VB.CommandButton cmdSized", "         Left = 100", "         Top = 100",
                                 "         Width = 100", "         Height = 100", "      End", "   End"});
    header.insert(header.end(), {"      Begin VB.CommandButton cmdIn", "         Left = " + value, "         Top = 1",
                                 "         Width = " + value, "         Height = " + value, "         Alignment = " + value,
                                 "      End", "      Begin VB.Line linIn", "         X1 = " + value, "         X2 = -" + value,
                                 "         Y1 = " + value, "         Y2 = 0", "      End", "   End", "   End", "End"});
    const FormPreview preview = MeasureForm(HeaderOf(header), true);
    std::string svg;
    AppendPreviewSvg(svg, preview, "frmOdd", [](std::string_view bytes) { return std::string(bytes); });
    EXPECT_EQ(svg.find("inf"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("nan"), std::string::npos) << svg;
    for (const DrawnControl& control : preview.controls) {
        for (const double number : {control.box.x, control.box.y, control.box.width, control.box.height}) {
            EXPECT_TRUE(std::isfinite(number) && std::abs(number) <= 1e7) << control.name << " " << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HostileNumbers,
                         ::testing::Values("1e308", "-1e308", "1e999", "-1e999", "nan", "inf", "-inf",
                                           "999999999999999999999999999999", "1e-320", "0", "-0"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : (*c == '-' ? 'M' : 'p');
                             }
                             return name + "_" + std::to_string(info.index);
                         });

TEST(PreviewColours, ExplicitColoursOnlyNotSystemColours) {
    EXPECT_EQ(HtmlColour("&H00800000&"), "#000080");
    EXPECT_EQ(HtmlColour("&H0000FFFF&"), "#ffff00");
    EXPECT_EQ(HtmlColour("&H8000000F&"), "");
    EXPECT_EQ(HtmlColour("12"), "");
}

}  // namespace
}  // namespace pellorin::site
