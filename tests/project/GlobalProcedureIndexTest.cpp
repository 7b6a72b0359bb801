#include <gtest/gtest.h>

#include "project/ReadProject.h"
#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

struct Indexed {
    std::vector<std::pair<std::string, int>> subs;
    std::vector<std::pair<std::string, std::string>> functions;
    std::vector<std::string> leftOut;
};

Indexed IndexOf(const std::vector<std::string>& modules, TestHost& t) {
    t.ctx.ProjectDir = "C:\\VB\\";
    t.ctx.ModuleCount = static_cast<int>(modules.size());
    for (size_t m = 0; m < modules.size(); ++m) {
        const std::string file = "M" + std::to_string(m + 1) + ".BAS";
        t.ctx.ModuleTable[m + 1] = file;
        t.fs.AddFile("C:\\VB\\" + file, modules[m]);
    }
    StepLog log;
    IndexGlobalProcedures(t.ctx, t.host, log);
    Indexed indexed;
    for (int s = 1; s <= t.ctx.GlobalSubCount; ++s) {
        indexed.subs.emplace_back(t.ctx.GlobalSubTable[s].name, t.ctx.GlobalSubTable[s].module);
    }
    for (int g = 1; g <= t.ctx.GlobalFunctionCount; ++g) {
        indexed.functions.emplace_back(t.ctx.GlobalFunctionTable[g].name, t.ctx.GlobalFunctionTable[g].module);
    }
    indexed.leftOut = log.LeftOut();
    return indexed;
}

TEST(GlobalProcedureIndex, RecognisesSubsAndFunctionsByTheirWords) {
    TestHost t;
    const Indexed indexed = IndexOf(
        {Lines({"Sub Main()", "Private Sub Refresh ()", "' Sub Commented()", "   ' Function Commented()",
                "\t' Sub TabbedComment()", "End Sub ", "End Sub", "x = 1 ' GoSub Later", "sub lower()",
                "Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)", "Public Sub Both Function Total()"}),
         Lines({"Public Function Total(a As Long) As Long", "Function Area", "Function Area As Double",
                "Declare Function GetTickCount Lib \"kernel32\" () As Long", "function lower()",
                "Private Function Count () As Integer"})},
        t);
    EXPECT_EQ(indexed.subs, (std::vector<std::pair<std::string, int>>{{"Main", 1},
                                                                      {"Refresh", 1},
                                                                      {"TabbedComment", 1},
                                                                      {"", 1},
                                                                      {"Later", 1},
                                                                      {"Sleep Lib \"kernel32\"", 1},
                                                                      {"Both Function Total", 1}}));
    EXPECT_EQ(indexed.functions, (std::vector<std::pair<std::string, std::string>>{
                                     {"Total", "2"}, {"Area", "2"}, {"Area As Double", "2"}, {"Count", "2"}}));
}

TEST(GlobalProcedureIndex, ModuleNumbersAreWrittenAsDigits) {
    TestHost t;
    std::vector<std::string> modules(12, Lines({"Sub Nothing_()"}));
    modules[11] = Lines({"Function Late()"});
    const Indexed indexed = IndexOf(modules, t);
    ASSERT_EQ(indexed.functions.size(), 1u);
    EXPECT_EQ(indexed.functions[0].second, "12");
    EXPECT_EQ(indexed.subs[10].second, 11);
}

TEST(GlobalProcedureIndex, EachTableShowsItsMessageAtTheHundredthAndBeyond) {
    std::string subs, functions;
    for (int i = 1; i <= 102; ++i) subs += "Sub S" + std::to_string(i) + "()\r\n";
    for (int i = 1; i <= 100; ++i) functions += "Function F" + std::to_string(i) + "()\r\n";
    TestHost t;
    const Indexed indexed = IndexOf({subs, functions}, t);
    EXPECT_EQ(t.ctx.GlobalSubCount, 100);
    EXPECT_EQ(t.ctx.GlobalSubTable[100].name, "S100");
    EXPECT_EQ(t.ctx.GlobalFunctionCount, 100);
    EXPECT_EQ(indexed.leftOut,
              std::vector<std::string>{"2 global Subs beyond the capacity of 100 were not linked: S101, S102"});
    std::vector<std::string> titles;
    for (const auto& box : t.display.boxes) titles.push_back(box.title + ": " + box.text);
    EXPECT_EQ(titles, (std::vector<std::string>{"Max. Global Subs: You've reached the max. no of global subs (100)",
                                                "Max. Global Subs: You've reached the max. no of global subs (100)",
                                                "Max. Global Subs: You've reached the max. no of global subs (100)",
                                                "Max. Global Funcs: You've reached the max. no of global funcs (100)"}));
}

TEST(GlobalProcedureIndex, AModuleThatCannotBeOpenedIsRecordedAndTheOthersAreIndexed) {
    TestHost t;
    t.ctx.GlobalSubCount = 7;
    t.ctx.ProjectDir = "C:\\VB\\";
    t.ctx.ModuleCount = 3;
    t.ctx.ModuleTable[1] = "A.BAS";
    t.ctx.ModuleTable[2] = "MISSING.BAS";
    t.ctx.ModuleTable[3] = "C.BAS";
    t.fs.AddFile("C:\\VB\\A.BAS", Lines({"Sub Main()"}));
    t.fs.AddFile("C:\\VB\\C.BAS", Lines({"Sub Other()"}));
    StepLog log;
    IndexGlobalProcedures(t.ctx, t.host, log);
    EXPECT_EQ(t.ctx.GlobalSubCount, 2);
    EXPECT_EQ(t.ctx.GlobalSubTable[2].name, "Other");
    EXPECT_EQ(t.ctx.GlobalSubTable[2].module, 3);
    ASSERT_EQ(log.Failures().size(), 1u);
    EXPECT_EQ(log.Failures()[0].where, "MISSING.BAS (indexing its procedures)");
    EXPECT_EQ(log.Failures()[0].reason, "File not found (C:/VB/MISSING.BAS)");
}

}  // namespace
}  // namespace pellorin
