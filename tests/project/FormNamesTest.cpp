#include <gtest/gtest.h>

#include "project/ReadProject.h"
#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

// The form name from a form file's first lines (the version line, then the form's line).
std::string FormNameOf(const std::string& formFile) {
    TestHost t;
    t.fs.AddFile("C:\\VB\\F.FRM", formFile);
    t.ctx.ProjectDir = "C:\\VB\\";
    t.ctx.FormCount = 1;
    t.ctx.FormTable[1][1] = "F.FRM";
    ReadFormNames(t.ctx, t.host);
    return t.ctx.FormTable[1][2];
}

TEST(FormNames, TheNameRunsFromAfterFormToTheSecondLastCharacter) {
    const struct {
        const char* line2;
        const char* name;
    } cases[] = {
        {"Begin VB.Form frmMain ", "frmMain"},
        {"Begin Form Form1 ", "Form1"},
        {"Begin VB.MDIForm MDIForm1 ", "MDIForm1"},
        {"Begin VB.Form Main", "Mai"},
        {"Begin VB.Form   frmWide  ", "frmWide"},
        {"Begin VB.Form frm\xE9t\xE9 ", "frm\xE9t\xE9"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormNameOf(Lines({"VERSION 4.00", c.line2})), c.name) << c.line2;
}

TEST(FormNames, LaterVersionsNameTheFormAfterTheirObjectLines) {
    EXPECT_EQ(FormNameOf(Lines({"VERSION 5.00", "Object = \"{6B7E6392-850A-101B-AFC0-4210102A8DA7}#1.3#0\"; \"COMCTL32.OCX\"",
                                "Object = \"{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0\"; \"COMDLG32.OCX\"",
                                "Begin VB.Form frmOrder ", "   Caption = \"Order\""})),
              "frmOrder");
}

// A form file that cannot give a name ends the reading of the project at that form.
TEST(FormNames, AFormWithoutANameEndsTheReadingThere) {
    const struct {
        const char* name;
        bool present;
        std::string text;
    } cases[] = {
        {"missing", false, ""},
        {"one line", true, Lines({"VERSION 4.00"})},
        {"form at the end", true, Lines({"VERSION 4.00", "Begin VB.Form"})},
        {"short, no Form", true, Lines({"VERSION 4.00", "Beg"})},
        {"object lines only", true, Lines({"VERSION 5.00", "Object = \"{x}\"; \"X.OCX\""})},
    };
    for (const auto& c : cases) {
        TestHost t;
        t.fs.AddFile("C:\\VB\\P.VBP", Lines({"Form=A.frm", "Form=B.frm", "Form=C.frm", "Module=U.bas"}));
        t.fs.AddFile("C:\\VB\\A.FRM", Lines({"VERSION 4.00", "Begin VB.Form frmA "}));
        if (c.present) t.fs.AddFile("C:\\VB\\B.FRM", c.text);
        t.fs.AddFile("C:\\VB\\C.FRM", Lines({"VERSION 4.00", "Begin VB.Form frmC "}));
        t.fs.AddFile("C:\\VB\\U.BAS", Lines({"Sub Main ()"}));
        t.ctx.ProjectDir = "C:\\VB\\";
        t.ctx.SourcePath = "C:\\VB\\P.VBP";
        t.ctx.ProjectVersion = 4;
        EXPECT_THROW(ReadProject(t.ctx, t.host), RunTimeError) << c.name;
        EXPECT_EQ(t.ctx.FormCount, 3) << c.name;
        EXPECT_EQ(t.ctx.FormTable[1][2], "frmA") << c.name;
        EXPECT_EQ(t.ctx.FormTable[3][2], "") << c.name;
        EXPECT_EQ(t.ctx.GlobalSubCount, 0) << c.name << ": the index is not built";
        EXPECT_EQ(t.ctx.GlobalSubTable[1].name, "") << c.name;
    }
}

}  // namespace
}  // namespace pellorin
