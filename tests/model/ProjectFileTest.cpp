// Project files of every format and entry kind, their settings, and group files.
#include <gtest/gtest.h>

#include "model/ModelTestText.h"
#include "model/ProjectFile.h"

namespace pellorin::model {
namespace {

using testing::TextOf;

// Each entry as "kind key=path".
std::vector<std::string> Entries(const ProjectFile& project) {
    std::vector<std::string> out;
    for (const ProjectEntry& entry : project.entries) {
        out.push_back(std::string(EntryKindName(entry.kind)) + " " + entry.key + "=" + entry.path);
    }
    return out;
}

struct EntryCase {
    const char* name;
    SourceText text;
    ProjectFormat format;
    std::vector<std::string> entries;
};

class ProjectEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ProjectEntries, AreListedInOrderWithTheirKinds) {
    const ProjectFile project = ParseProjectFile(GetParam().text);
    EXPECT_EQ(project.format, GetParam().format);
    EXPECT_EQ(Entries(project), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ProjectEntries,
    ::testing::Values(
        EntryCase{"VbpEveryKind",
                  TextOf({"Type=Exe", "Form=Forms\\frmMain.frm", "Module=Util; ..\\..\\Common\\util.bas",
                          "Class=clsOrder; clsOrder.cls", "UserControl=ctlTotal.ctl", "PropertyPage=ppgTotal.pag",
                          "UserDocument=docMain.dob", "Designer=deData.Dsr", "Module=Notes; NOTES.TXT",
                          "RelatedDoc=readme.txt", "[MS Transaction Server]", "Form=ignored.frm"}),
                  ProjectFormat::Vbp,
                  {"form =Forms\\frmMain.frm", "module Util=..\\..\\Common\\util.bas", "class clsOrder=clsOrder.cls",
                   "usercontrol =ctlTotal.ctl", "propertypage =ppgTotal.pag", "userdocument =docMain.dob",
                   "designer =deData.Dsr", "module Notes=NOTES.TXT"}},
        EntryCase{"EntryKeysInAnyCaseWithSpaces",
                  TextOf({"FORM = My Forms\\[Main].frm ", "module=M;m.bas"}), ProjectFormat::Vbp,
                  {"form =My Forms\\[Main].frm", "module M=m.bas"}},
        EntryCase{"Vb3BareLines",
                  TextOf({"STOCK.FRM", "forms\\About.frm", "STOCKGLB.BAS", "NOTES.TXT", "C:\\VB\\GRID.VBX",
                          "ProjWinSize=152,402,248,215", "Title=\"Stock\""}),
                  ProjectFormat::Vb3,
                  {"form =STOCK.FRM", "form =forms\\About.frm", "module =STOCKGLB.BAS", "module =NOTES.TXT"}},
        EntryCase{"MakHoldingVb4Lines", TextOf({"Form=MAIN.FRM", "Module=GLOBALS; GLOBALS.BAS", "STRAY.FRM"}),
                  ProjectFormat::Vbp, {"form =MAIN.FRM", "module GLOBALS=GLOBALS.BAS"}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(ProjectSettings, AreReadWithoutQuotes) {
    const ProjectFile project = ParseProjectFile(TextOf({
        "Type=OleDll",
        "Form=frmMain.frm",
        "Startup=\"Sub Main\"",
        "Name=\"Orders\"",
        "Title=\"Order \"\"Entry\"\"\"",
        "MajorVer=2",
        "MinorVer=10",
        "RevisionVer=7",
        "VersionCompanyName=\"Brackley\"",
        "[VBCompiler]",
        "Name=\"Other\"",
    }));
    EXPECT_EQ(project.Type(), "OleDll");
    EXPECT_EQ(project.Startup(), "Sub Main");
    EXPECT_EQ(project.Name(), "Orders");
    EXPECT_EQ(project.Title(), "Order \"Entry\"");
    EXPECT_EQ(project.MajorVersion(), 2);
    EXPECT_EQ(project.MinorVersion(), 10);
    EXPECT_EQ(project.RevisionVersion(), 7);
    EXPECT_EQ(project.Setting("VersionCompanyName"), "Brackley");
    EXPECT_EQ(project.Setting("HelpFile"), "");
    EXPECT_EQ(project.settings.back().section, "VBCompiler");
}

TEST(ProjectSettings, ReferencesAndComponents) {
    const ProjectFile project = ParseProjectFile(TextOf({
        "Form=a.frm",
        "Reference=*\\G{00025E01-0000-0000-C000-000000000046}#4.0#0#C:\\WINDOWS\\SYSTEM\\DAO2532.TLB#Microsoft DAO",
        "Reference=*\\A..\\Dll\\Dll.vbp",
        "Object={6B7E6392-850A-101B-AFC0-4210102A8DA7}#1.0#0; COMCTL32.OCX",
    }));
    ASSERT_EQ(project.references.size(), 2u);
    EXPECT_EQ(project.references[0].guid, "{00025E01-0000-0000-C000-000000000046}");
    EXPECT_EQ(project.references[0].version, "4.0");
    EXPECT_EQ(project.references[0].path, "C:\\WINDOWS\\SYSTEM\\DAO2532.TLB");
    EXPECT_EQ(project.references[0].description, "Microsoft DAO");
    EXPECT_TRUE(project.references[1].isProject);
    EXPECT_EQ(project.references[1].path, "..\\Dll\\Dll.vbp");
    ASSERT_EQ(project.components.size(), 1u);
    EXPECT_EQ(project.components[0].guid, "{6B7E6392-850A-101B-AFC0-4210102A8DA7}");
    EXPECT_EQ(project.components[0].path, "COMCTL32.OCX");
}

TEST(ProjectSettings, Vb3CustomControlsAreComponents) {
    const ProjectFile project = ParseProjectFile(TextOf({"A.FRM", "C:\\WINDOWS\\SYSTEM\\GRID.VBX"}));
    ASSERT_EQ(project.components.size(), 1u);
    EXPECT_EQ(project.components[0].path, "C:\\WINDOWS\\SYSTEM\\GRID.VBX");
}

TEST(GroupFile, ListsItsProjectsAndTheStartupOne) {
    const GroupFile group = ParseGroupFile(TextOf({"VBGROUP 5.0", "Project=Dll\\Dll.vbp", "StartupProject=Exe\\Exe.vbp",
                                                   "Project=Ctl\\Ctl.vbp"}));
    EXPECT_EQ(group.version, "5.0");
    EXPECT_EQ(group.projects, (std::vector<std::string>{"Dll\\Dll.vbp", "Exe\\Exe.vbp", "Ctl\\Ctl.vbp"}));
    EXPECT_EQ(group.startup, 1u);
}

}  // namespace
}  // namespace pellorin::model
