#include "layout/FormLayout.h"

#include <gtest/gtest.h>

#include "pages/RenderPage.h"

#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

std::string Spaces(int n) { return std::string(static_cast<size_t>(n), ' '); }

std::string Event(int indent, const std::string& sub) {
    return Spaces(indent) + "<A HREF=\"///c:\\out\\main.htm#" + sub + "\">" + sub + "</A>";
}

// MAIN.FRM, form 1, converted into C:\OUT\.
class FormLayout : public ::testing::Test {
protected:
    FormLayout() {
        t.fs.AddDirectory("C:\\OUT");
        t.ctx.FileKind = "FRM";
        t.ctx.FileIndex = 1;
        t.ctx.FormCount = 1;
        t.ctx.FormTable[1] = {"", "MAIN.FRM", "frmMain"};
        t.ctx.OutDir = "C:\\OUT\\";
        t.ctx.LinkPrefix = "///c:\\out\\";
        t.ctx.SourceBase = "MAIN";
        t.ctx.SourcePath = "C:\\VB\\MAIN.FRM";
        t.ctx.PagePath = "C:\\OUT\\1.HTM";
        t.ctx.TempPath = "C:\\OUT\\1.TMP";
    }

    std::string Layout(const std::string& form) {
        t.fs.AddFile(t.ctx.SourcePath, form);
        ExtractFormLayout(t.ctx, t.host);
        LinkFormControls(t.ctx, t.host, local);
        return t.File(t.ctx.TempPath);
    }

    // The linked layout of one extract line, as line `number`.
    std::string Linked(int number, const std::string& line) {
        t.fs.AddFile("C:\\OUT\\LINE.TMP", "");
        auto out = t.fs.OpenWrite("C:\\OUT\\LINE.TMP");
        LinkLayoutLine(t.ctx, local, number, line, *out);
        out->Close();
        return t.File("C:\\OUT\\LINE.TMP");
    }

    TestHost t;
    LocalProcedures local;
};

TEST_F(FormLayout, TheWorkedExample) {
    local.subs = {"Form_Load", "cmdOK_Click", "txtName_Change", "mnuFile_Click"};
    const std::string linked = Layout(Lines({
        "VERSION 4.00", "Begin VB.Form frmMain ", "   Caption         =   \"Main\"", "   Begin VB.CommandButton cmdOK ",
        "      Caption         =   \"OK\"", "   End", "   Begin VB.TextBox txtName ", "      BeginProperty Font ",
        "      EndProperty", "   End", "   Begin VB.Menu mnuFile ", "   End", "End", "Attribute VB_Name = \"frmMain\"",
        "' Begin here", "Private Sub Form_Load()", "End Sub"}));
    EXPECT_EQ(linked, Lines({"VERSION 4.00", "Begin VB.Form <A HREF=\"///c:\\out\\main.htm\">frmMain</A>",
                             Event(10, "Form_Load"), "   Begin VB.CommandButton cmdOK ", Event(26, "cmdOK_Click"),
                             "   Begin VB.TextBox txtName ", Event(20, "txtName_Change"), "   Begin VB.Menu mnuFile ",
                             Event(17, "mnuFile_Click")}));
    EXPECT_EQ(t.display.status, "");
    EXPECT_EQ(t.display.progress.back(), 0);

    RenderPage(t.ctx, t.host);
    const std::string page = t.File(t.ctx.PagePath);
    EXPECT_NE(page.find("<HR>\r\n<BR>\r\nVERSION 4.00<BR>\r\nBegin VB.Form <A HREF=\"///c:\\out\\main.htm\">frmMain</A><BR>\r\n"
                        " .........<A HREF=\"///c:\\out\\main.htm#Form_Load\">Form_Load</A><BR>\r\n"
                        " ..Begin VB.CommandButton cmdOK <BR>\r\n"),
              std::string::npos)
        << page;
}

TEST_F(FormLayout, AFormWithoutSubsStillLinksToItsListing) {
    EXPECT_EQ(Layout(Lines({"VERSION 2.00", "Begin Form Form1 ", "   Begin CommandButton cmdOK ", "   End", "End"})),
              Lines({"VERSION 2.00", "Begin Form <A HREF=\"///c:\\out\\main.htm\">Form1</A>",
                     "   Begin CommandButton cmdOK "}));
}

TEST_F(FormLayout, ExtractionKeepsObjectLinesThatAreNotComments) {
    Layout(Lines({"VERSION 2.00", "Begin Form Form1 ", "   BeginProperty Font ", "  ' Begin commented",
                  "\t' Begin after a tab", "x = \"Begin \" & y", "Begin", "   Begin Menu mnuFile "}));
    EXPECT_EQ(t.File(t.ctx.PagePath), Lines({"VERSION 2.00", "Begin Form Form1 ", "\t' Begin after a tab",
                                             "x = \"Begin \" & y", "   Begin Menu mnuFile "}));
}

TEST_F(FormLayout, ControlNamesAndTheirEvents) {
    local.subs = {"cmd_Click", "xcmd_Click", "lblMenu_Click", "optSort_Click", "cmdMenu_Click", "frmForm_Init"};
    const struct {
        int number;
        const char* line;
        std::vector<std::string> written;
    } cases[] = {
        {3, "   Begin VB.CommandButton cmd ", {"   Begin VB.CommandButton cmd ", Event(26, "cmd_Click"), Event(26, "xcmd_Click")}},
        {3, "   Begin VB.Label lblMenu ", {"   Begin VB.Label lblMenu ", Event(18, "lblMenu_Click")}},
        {3, "   Begin VB.CommandButton cmdMenu ", {"   Begin VB.CommandButton cmdMenu ", Event(26, "cmdMenu_Click")}},
        {4, "      Begin OptionButton optSort ", {"      Begin OptionButton optSort ", Event(25, "optSort_Click")}},
        {3, "Begin ", {"Begin "}},
        {2, "Begin VB.Form", {"Begin VB.Form"}},
        {2, "Begin VB.Form frmForm ",
         {"Begin VB.Form <A HREF=\"///c:\\out\\main.htm\">frmForm</A>", Event(10, "frmForm_Init")}},
        {1, "VERSION 4.00 <x>", {"VERSION 4.00 &ltx&gt"}},
        {3, "   Begin VB.Label lbl&Name ", {"   Begin VB.Label lbl&ampName "}},
    };
    for (const auto& c : cases) {
        std::string expected;
        for (const std::string& line : c.written) expected += line + "\r\n";
        EXPECT_EQ(Linked(c.number, c.line), expected) << c.line;
    }
}

TEST_F(FormLayout, NamesFromTheFormFileNeverBecomeMarkup) {
    local.subs = {"Form_<b>Load"};
    EXPECT_EQ(Linked(2, "Begin VB.Form </TITLE><script>x</script> "),
              "Begin VB.Form <A HREF=\"///c:\\out\\main.htm\">&lt/TITLE&gt&ltscript&gtx&lt/script&gt</A>\r\n" +
                  Event(10, "Form_&ltb&gtLoad") + "\r\n");
}

TEST_F(FormLayout, AFormWithNoObjectLinesGivesAOneLineExtract) {
    EXPECT_EQ(Layout(Lines({"VERSION 4.00"})), Lines({"VERSION 4.00"}));
}

}  // namespace
}  // namespace pellorin
