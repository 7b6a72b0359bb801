#include "linker/ScanLocalProcedures.h"

#include <gtest/gtest.h>

#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

TEST(LocalScan, WhatALineDefines) {
    const struct {
        const char* line;
        DefinitionKind kind;
        const char* name;
    } cases[] = {
        {"Private Sub cmdOK_Click()", DefinitionKind::Sub, "cmdOK_Click"},
        {"Sub Form_Load ()", DefinitionKind::Sub, "Form_Load"},
        {"Public Sub Main", DefinitionKind::Sub, "Main"},
        {"Function Total(a)", DefinitionKind::Function, "Total"},
        {"Function Total (a As Long) As Long", DefinitionKind::Function, "Total"},
        {"Function Total(a As Long) As Long", DefinitionKind::Function, "Total"},
        {"Private Function Count() As Integer", DefinitionKind::Function, "Count"},
        {"Declare Function GetTickCount Lib \"kernel32\" () As Long", DefinitionKind::Function, "GetTickCount"},
        {"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)", DefinitionKind::Sub, "Sleep Lib \"kernel32\""},
        {"End Sub ' done", DefinitionKind::Sub, "' done"},
        {"    End Sub ' done", DefinitionKind::None, ""},
        {"x = 1 ' Sub Foo", DefinitionKind::None, ""},
        {"MsgBox \"Sub done\"", DefinitionKind::None, ""},
        {"MsgBox \"Sub done\": Function F()", DefinitionKind::None, ""},
        {"' Sub Foo()", DefinitionKind::None, ""},
        {"   ' Function Foo()", DefinitionKind::None, ""},
        {"GoSub Retry", DefinitionKind::Sub, "Retry"},
        {"Sub Both Function Total()", DefinitionKind::Sub, "Both Function Total"},
        {"x = y ' Function F", DefinitionKind::None, ""},
        {"Function F", DefinitionKind::Function, "F"},
        {"Function Area As Double", DefinitionKind::Function, "Area As Double"},
        {"Function F ", DefinitionKind::Function, "F "},
        {"Function ", DefinitionKind::Function, ""},
        {"Sub cmdOk_Click()", DefinitionKind::Sub, "cmdOk_Click"},
        {"sub lower()", DefinitionKind::None, ""},
        {"End Sub", DefinitionKind::None, ""},
        {"", DefinitionKind::None, ""},
    };
    for (const auto& c : cases) {
        const Definition definition = DefinitionOf(c.line);
        EXPECT_EQ(definition.kind, c.kind) << c.line;
        EXPECT_EQ(definition.name, c.name) << c.line;
    }
}

class LocalScanPass : public ::testing::Test {
protected:
    LocalScanPass() {
        t.ctx.FileKind = "FRM";
        t.ctx.FileIndex = 3;
        t.ctx.FormTable[3] = {"", "MAIN.FRM", "frmMain"};
        t.ctx.SourcePath = "C:\\VB\\MAIN.FRM";
    }
    TestHost t;
    StepLog log;
};

TEST_F(LocalScanPass, CollectsTheNamesInLineOrderAndShowsItsProgress) {
    t.fs.AddFile("C:\\VB\\MAIN.FRM", Lines({"Sub B ()", "Function A(x)", "Sub A ()", "Sub B ()", "x = 1"}));
    const LocalProcedures local = ScanLocalProcedures(t.ctx, t.host, log);
    EXPECT_EQ(local.subs, (std::vector<std::string>{"B", "A", "B"}));
    EXPECT_EQ(local.functions, (std::vector<std::string>{"A"}));
    EXPECT_EQ(t.display.status, "Processing file #  3 (MAIN.FRM)   Phase 1...");
    EXPECT_EQ(t.display.progress, (std::vector<int>{1, 100, 0})) << "a file of 64 bytes or less shows 100";
    EXPECT_EQ(t.display.eventPasses, 1);
}

TEST_F(LocalScanPass, StopsStoringAtThreeHundredOfAKindAndSaysSoEachTime) {
    std::string text;
    for (int i = 1; i <= 302; ++i) text += "Sub S" + std::to_string(i) + " ()\r\n";
    text += "Function F ()\r\n";
    t.fs.AddFile("C:\\VB\\MAIN.FRM", text);
    const LocalProcedures local = ScanLocalProcedures(t.ctx, t.host, log);
    ASSERT_EQ(local.subs.size(), 300u);
    EXPECT_EQ(local.subs.back(), "S300");
    EXPECT_EQ(local.functions, (std::vector<std::string>{"F"}));
    ASSERT_EQ(t.display.boxes.size(), 3u);
    EXPECT_EQ(t.display.boxes[0].text, "You've reached the max. limit of subs (300) within a form/mod");
    EXPECT_EQ(t.display.boxes[0].title, "Max subs");
    EXPECT_EQ(t.display.boxes[0].style, 16);
    EXPECT_EQ(log.LeftOut(),
              std::vector<std::string>{"2 Subs beyond the capacity of 300 in MAIN.FRM were not linked: S301, S302"});
    EXPECT_TRUE(log.Failures().empty());
}

TEST_F(LocalScanPass, AModuleShowsTheModuleStatus) {
    t.ctx.FileKind = "MOD";
    t.ctx.FileIndex = 12;
    t.ctx.ModuleTable[12] = "UTIL.BAS";
    t.fs.AddFile("C:\\VB\\MAIN.FRM", "");
    ScanLocalProcedures(t.ctx, t.host, log);
    EXPECT_EQ(t.display.status, "Processing mod #  12 (UTIL.BAS)   Phase 1...");
}

}  // namespace
}  // namespace pellorin
