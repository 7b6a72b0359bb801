#include <gtest/gtest.h>

#include "project/ReadProject.h"
#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

struct ProjectCase {
    const char* name;
    int version;
    std::string text;
    std::vector<std::string> forms;
    std::vector<std::string> modules;
};

class ProjectFile : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectFile, ListsItsFormsAndModules) {
    const ProjectCase& c = GetParam();
    TestHost t;
    StepLog log;
    t.fs.AddFile("C:\\VB\\P.PRJ", c.text);
    t.ctx.SourcePath = "C:\\VB\\P.PRJ";
    t.ctx.ProjectVersion = c.version;
    ReadProjectFile(t.ctx, t.host, log);
    std::vector<std::string> forms, modules;
    for (int f = 1; f <= t.ctx.FormCount; ++f) forms.push_back(t.ctx.FormTable[f][1]);
    for (int m = 1; m <= t.ctx.ModuleCount; ++m) modules.push_back(t.ctx.ModuleTable[m]);
    EXPECT_EQ(forms, c.forms);
    EXPECT_EQ(modules, c.modules);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ProjectFile,
    ::testing::Values(
        ProjectCase{"MakFormsModulesAndSettings", 3,
                    Lines({"FORM1.FRM", "Form2.frm", "util.bas", "ProjWinSize=152,402,248,215"}),
                    {"FORM1.FRM", "FORM2.FRM"}, {"UTIL.BAS"}},
        ProjectCase{"MakWholeLineWithDirectoryAndBasBeforeFrm", 3,
                    Lines({"  forms\\Main.frm  ", "C:\\VB\\GRID.VBX", "old.frm.bas", "IconForm=\"frmMain\""}),
                    {"FORMS\\MAIN.FRM"}, {"OLD.FRM.BAS"}},
        ProjectCase{"VbpKeysInAnyCaseAfterLeadingSpaces", 4,
                    Lines({"Form=Main.frm", "  form=Main.frm", "FORM= Main.frm", "Module=Util; Util.bas",
                           "Module=Util.bas", "module = x.bas", "Class=clsOrder; clsOrder.cls",
                           "Reference=*\\G{00025E01-0000-0000-C000-000000000046}#4.0#0#C:\\DAO.TLB#DAO",
                           "[MS Transaction Server]", "AutoRefresh=1"}),
                    {"MAIN.FRM", "MAIN.FRM", " MAIN.FRM"}, {"UTIL.BAS", "UTIL.BAS"}},
        ProjectCase{"VbpModuleNameDiffersFromFile", 4, Lines({"Module=OrderGlobals;   Globals.bas  "}), {},
                    {"GLOBALS.BAS"}},
        ProjectCase{"VbpEmptyEntries", 4, Lines({"Module=Util;", "Form="}), {""}, {""}},
        ProjectCase{"Empty", 4, "", {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ProjectFile, CountLinesHaveTheirExactSpacing) {
    TestHost t;
    StepLog log;
    t.fs.AddFile("C:\\VB\\P.MAK", Lines({"A.FRM", "B.FRM", "C.FRM"}));
    t.ctx.SourcePath = "C:\\VB\\P.MAK";
    t.ctx.ProjectVersion = 3;
    ReadProjectFile(t.ctx, t.host, log);
    EXPECT_EQ(t.display.text1, "  Number of files in project file        =  3");
    EXPECT_EQ(t.display.text2, "  Number of modules in project file =  0");
    EXPECT_EQ(t.display.events, (std::vector<std::string>{"show Text1", "show Text2", "text Text1 " + t.display.text1,
                                                          "text Text2 " + t.display.text2, "events"}));
}

struct CapacityCase {
    const char* name;
    const char* line;
    int entries;
    int stored;
    int messages;
    const char* text;
    const char* title;
    const char* leftOut;
};

class ProjectCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(ProjectCapacity, TheMessageComesWithTheLastRowAndWithEveryEntryBeyond) {
    const CapacityCase& c = GetParam();
    std::string text;
    for (int i = 1; i <= c.entries; ++i) text += std::string(c.line) + std::to_string(i) + "\r\n";
    TestHost t;
    StepLog log;
    t.fs.AddFile("C:\\VB\\P.MAK", text + "Last.bas\r\n  Forms\\Last.frm \r\n");
    t.ctx.SourcePath = "C:\\VB\\P.MAK";
    t.ctx.ProjectVersion = 3;
    ReadProjectFile(t.ctx, t.host, log);
    const bool forms = std::string(c.line).find("FRM") != std::string::npos;
    const int otherCount = 1;
    EXPECT_EQ(forms ? t.ctx.FormCount : t.ctx.ModuleCount, c.stored);
    EXPECT_EQ(forms ? t.ctx.ModuleCount : t.ctx.FormCount, otherCount) << "the other table still fills";
    ASSERT_EQ(static_cast<int>(t.display.boxes.size()), c.messages);
    for (const auto& box : t.display.boxes) {
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.style, 16);
    }
    const std::vector<std::string> leftOut = *c.leftOut ? std::vector<std::string>{c.leftOut} : std::vector<std::string>{};
    EXPECT_EQ(log.LeftOut(), leftOut);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ProjectCapacity,
    ::testing::Values(
        CapacityCase{"Forms199", "F.FRM", 198, 199, 0, "", "", ""},
        CapacityCase{"Forms200", "F.FRM", 199, 200, 1, "You've reached the max. no of forms (200)", "Max. Forms", ""},
        CapacityCase{"Forms202", "F.FRM", 201, 200, 3, "You've reached the max. no of forms (200)", "Max. Forms",
                     "2 forms beyond the capacity of 200 were not converted: F.FRM201, Forms\\Last.frm"},
        CapacityCase{"Forms207", "F.FRM", 206, 200, 8, "You've reached the max. no of forms (200)", "Max. Forms",
                     "7 forms beyond the capacity of 200 were not converted: F.FRM201, F.FRM202, F.FRM203, F.FRM204, "
                     "F.FRM205, ..."},
        CapacityCase{"Modules50", "M.BAS", 49, 50, 1, "You've reached the max. no of modules (50)", "Max. Modules", ""},
        CapacityCase{"Modules51", "M.BAS", 50, 50, 2, "You've reached the max. no of modules (50)", "Max. Modules",
                     "1 module beyond the capacity of 50 was not converted: Last.bas"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pellorin
