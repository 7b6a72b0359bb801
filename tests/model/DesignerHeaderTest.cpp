// The designer header of forms, user controls and classes, read as a structure.
#include <gtest/gtest.h>

#include "model/DesignerHeader.h"
#include "model/ModelTestText.h"

namespace pellorin::model {
namespace {

using testing::TextOf;

// Each object as "type name[index]<container", in file order.
std::string Objects(const DesignerHeader& header) {
    std::string out;
    for (const DesignerObject& object : header.objects) {
        if (!out.empty()) out += ", ";
        out += object.type + " " + object.name;
        if (object.index) out += "[" + std::to_string(*object.index) + "]";
        if (object.container >= 0) out += "<" + header.objects[object.container].name;
    }
    return out;
}

TEST(DesignerHeader, Vb3FormHasNoAttributes) {
    const DesignerHeader header = ReadDesignerHeader(TextOf({
        "VERSION 2.00",
        "Begin Form frmStock ",
        "   Caption         =   \"Stock Control\"",
        "   Begin Frame fraSort ",
        "      Begin OptionButton optSort ",
        "         Index           =   0",
        "      End",
        "      Begin OptionButton optSort ",
        "         Index           =   1",
        "      End",
        "   End",
        "End",
        "Sub Form_Load ()",
        "End Sub",
    }));
    EXPECT_EQ(header.version, "2.00");
    EXPECT_EQ(header.lineCount, 12u);
    EXPECT_EQ(Objects(header), "Form frmStock, Frame fraSort<frmStock, OptionButton optSort[0]<fraSort, "
                               "OptionButton optSort[1]<fraSort");
    EXPECT_EQ(header.VbName(), "frmStock");
    EXPECT_EQ(Unquoted(header.objects[0].Property("Caption")->value), "Stock Control");
}

TEST(DesignerHeader, Vb4FormTakesItsNameFromTheAttribute) {
    const DesignerHeader header = ReadDesignerHeader(TextOf({
        "VERSION 4.00",
        "Begin VB.Form frmMain ",
        "   Begin VB.CommandButton cmdOK ",
        "      Caption         =   \"&OK\"",
        "      Enabled         =   0   'False",
        "   End",
        "End",
        "Attribute VB_Name = \"frmOrders\"",
        "Attribute VB_Creatable = False",
        "Option Explicit",
    }));
    EXPECT_EQ(header.lineCount, 9u);
    EXPECT_EQ(header.VbName(), "frmOrders");
    const DesignerObject& button = header.objects[1];
    EXPECT_EQ(button.line, 3u);
    EXPECT_EQ(button.column, 27u);
    EXPECT_EQ(button.Property("Enabled")->value, "0");
    EXPECT_EQ(header.Attribute("VB_Creatable")->value, "False");
}

TEST(DesignerHeader, Vb5FormWithComponentsPropertyGroupsAndMenus) {
    const DesignerHeader header = ReadDesignerHeader(TextOf({
        "VERSION 5.00",
        "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"",
        "Begin VB.MDIForm frmShell ",
        "   BeginProperty Font ",
        "      Name            =   \"MS Sans Serif\"",
        "      BeginProperty Sub {0BE35203-8F91-11CE-9DE3-00AA004BB851} ",
        "         Size            =   8.25",
        "      EndProperty",
        "   EndProperty",
        "   Begin MSComctlLib.ListView lvw ",
        "      _ExtentX        =   1234",
        "   End",
        "   Begin VB.Menu mnuFile ",
        "      Caption         =   \"&File\"",
        "      Begin VB.Menu mnuFileExit ",
        "         Caption         =   \"E&xit\"",
        "      End",
        "   End",
        "End",
        "Attribute VB_Name = \"frmShell\"",
    }));
    ASSERT_EQ(header.components.size(), 1u);
    EXPECT_EQ(header.components[0], "\"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"");
    EXPECT_EQ(Objects(header),
              "VB.MDIForm frmShell, MSComctlLib.ListView lvw<frmShell, VB.Menu mnuFile<frmShell, "
              "VB.Menu mnuFileExit<mnuFile");
    EXPECT_EQ(header.objects[0].Property("Font.Name")->value, "\"MS Sans Serif\"");
    EXPECT_EQ(header.objects[0].Property("Font.Sub.Size")->value, "8.25");
    EXPECT_EQ(header.objects[1].Property("_ExtentX")->value, "1234");
    EXPECT_EQ(header.lineCount, 20u);
}

TEST(DesignerHeader, ClassBlockIsNoControl) {
    const DesignerHeader header = ReadDesignerHeader(TextOf({
        "VERSION 1.0 CLASS",
        "BEGIN",
        "  MultiUse = -1  'True",
        "END",
        "Attribute VB_Name = \"clsOrder\"",
        "Option Explicit",
    }));
    EXPECT_EQ(header.version, "1.0 CLASS");
    EXPECT_EQ(header.lineCount, 5u);
    ASSERT_EQ(header.objects.size(), 1u);
    EXPECT_EQ(header.objects[0].name, "");
    EXPECT_EQ(header.objects[0].Property("MultiUse")->value, "-1");
    EXPECT_EQ(header.VbName(), "clsOrder");
}

TEST(DesignerHeader, UserControlIsTheOutermostObject) {
    const DesignerHeader header = ReadDesignerHeader(TextOf({
        "VERSION 5.00",
        "Begin VB.UserControl ctlTotal ",
        "   Begin VB.Label lblPart ",
        "      Index           =   1",
        "   End",
        "End",
        "Attribute VB_Name = \"ctlTotal\"",
    }));
    EXPECT_EQ(Objects(header), "VB.UserControl ctlTotal, VB.Label lblPart[1]<ctlTotal");
}

TEST(DesignerHeader, ModuleHasOnlyAttributes) {
    const DesignerHeader header = ReadDesignerHeader(TextOf({"Attribute VB_Name = \"Util\"", "Option Explicit"}));
    EXPECT_EQ(header.lineCount, 1u);
    EXPECT_EQ(header.VbName(), "Util");
    EXPECT_EQ(header.attributes[0].valueColumn, 21u);
}

TEST(DesignerHeader, Vb3ModuleHasNone) {
    const DesignerHeader header = ReadDesignerHeader(TextOf({"Global gName As String", "Sub Main ()", "End Sub"}));
    EXPECT_EQ(header.lineCount, 0u);
    EXPECT_EQ(header.VbName(), "");
}

TEST(DesignerHeader, BlockLeftOpenTakesTheRest) {
    const DesignerHeader header = ReadDesignerHeader(TextOf({"VERSION 5.00", "Begin VB.Form f ", "   Caption = \"x\""}));
    EXPECT_EQ(header.lineCount, 3u);
    EXPECT_EQ(header.VbName(), "f");
}

}  // namespace
}  // namespace pellorin::model
