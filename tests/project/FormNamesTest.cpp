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
    StepLog log;
    ReadFormNames(t.ctx, t.host, log);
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

// A form file that cannot give a name loses that name only: the other forms keep theirs and
// the modules are still indexed, so the other pages keep their links.
TEST(FormNames, AFormWithoutANameLosesOnlyItsOwn) {
    const struct {
        const char* name;
        bool present;
        std::string text;
        bool converted;  // whether the form is still converted later
        const char* reason;
    } cases[] = {
        {"missing", false, "", false, "File not found (C:/VB/B.FRM)"},
        {"binary", true, std::string("\xfc\x01\0\0Form1\0", 10) + "\r\n\0\0", false,
         "saved in Visual Basic's binary format: open it in Visual Basic, save it as text and convert again"},
        {"one line", true, Lines({"VERSION 4.00"}), true, "Input past end of file (C:/VB/B.FRM)"},
        {"form at the end", true, Lines({"VERSION 4.00", "Begin VB.Form"}), true,
         "Invalid procedure call or argument (Mid)"},
        {"short, no Form", true, Lines({"VERSION 4.00", "Beg"}), true, "Invalid procedure call or argument (Mid)"},
        {"object lines only", true, Lines({"VERSION 5.00", "Object = \"{x}\"; \"X.OCX\""}), true,
         "Input past end of file (C:/VB/B.FRM)"},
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
        StepLog log;
        ReadProject(t.ctx, t.host, log);
        EXPECT_EQ(t.ctx.FormCount, 3) << c.name;
        EXPECT_EQ(t.ctx.FormTable[1][2], "frmA") << c.name;
        EXPECT_EQ(t.ctx.FormTable[2][2], "") << c.name;
        EXPECT_EQ(t.ctx.FormTable[3][2], "frmC") << c.name;
        EXPECT_EQ(t.ctx.FormUnreadable[2], !c.converted) << c.name;
        EXPECT_EQ(t.ctx.GlobalSubCount, 1) << c.name << ": the index is built";
        ASSERT_EQ(log.Failures().size(), 1u) << c.name;
        EXPECT_EQ(log.Failures()[0].where, "B.FRM (reading its name)") << c.name;
        EXPECT_EQ(log.Failures()[0].reason, c.reason) << c.name;
    }
}

TEST(FormNames, AModuleThatCannotBeReadIsLeftOutOfTheIndexAlone) {
    TestHost t;
    t.fs.AddFile("C:\\VB\\P.MAK", Lines({"A.BAS", "B.BAS", "C.BAS"}));
    t.fs.AddFile("C:\\VB\\A.BAS", Lines({"Sub First ()"}));
    t.fs.AddFile("C:\\VB\\B.BAS", std::string("\x01\0\0\0", 4));
    t.fs.AddFile("C:\\VB\\C.BAS", Lines({"Function Third (x)"}));
    t.ctx.ProjectDir = "C:\\VB\\";
    t.ctx.SourcePath = "C:\\VB\\P.MAK";
    t.ctx.ProjectVersion = 3;
    StepLog log;
    ReadProject(t.ctx, t.host, log);
    EXPECT_EQ(t.ctx.GlobalSubCount, 1);
    EXPECT_EQ(t.ctx.GlobalFunctionCount, 1);
    EXPECT_EQ(t.ctx.GlobalFunctionTable[1].module, "3");
    EXPECT_TRUE(t.ctx.ModuleUnreadable[2]);
    ASSERT_EQ(log.Failures().size(), 1u);
    EXPECT_EQ(log.Failures()[0].where, "B.BAS (indexing its procedures)");
}

}  // namespace
}  // namespace pellorin
