// Uses in one project of a group of what another member exposes, through Reference=*\A lines.
#include <gtest/gtest.h>

#include "model/GroupModel.h"
#include "model/ModelProbe.h"
#include "model/ModelTestText.h"
#include "model/Names.h"
#include "platform/MemoryFileSystem.h"

namespace pellorin::model {
namespace {

using testing::FileOf;

GroupModel TheGroup() {
    MemoryFileSystem fs;
    fs.AddFile("/g/All.vbg", FileOf({"VBGROUP 5.0", "StartupProject=App\\App.vbp", "Project=Lib\\Lib.vbp",
                                     "Project=Other\\Other.vbp"}));
    fs.AddFile("/g/Lib/Lib.vbp", FileOf({"Type=OleDll", "Class=Basket; Basket.cls", "Class=Hidden; Hidden.cls",
                                         "Class=Helpers; Helpers.cls", "Class=Shadow; Shadow.cls", "Name=\"Lib\""}));
    const auto classFile = [](std::string_view name, bool exposed, bool global, std::initializer_list<std::string_view> code) {
        std::string text = FileOf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END"});
        text += "Attribute VB_Name = \"" + std::string(name) + "\"\r\n";
        text += std::string("Attribute VB_GlobalNameSpace = ") + (global ? "True" : "False") + "\r\n";
        text += std::string("Attribute VB_Exposed = ") + (exposed ? "True" : "False") + "\r\n";
        return text + FileOf(code);
    };
    fs.AddFile("/g/Lib/Basket.cls", classFile("Basket", true, false,
                                              {"Public Enum Colour", "    Red = 1", "End Enum", "Public Sub Add()",
                                               "End Sub"}));
    fs.AddFile("/g/Lib/Hidden.cls", classFile("Hidden", false, false, {"Public Sub Secret()", "End Sub"}));
    fs.AddFile("/g/Lib/Helpers.cls", classFile("Helpers", true, true, {"Public Function Today() As Date", "End Function"}));
    fs.AddFile("/g/Lib/Shadow.cls", classFile("Shadow", true, false, {}));
    fs.AddFile("/g/App/App.vbp", FileOf({"Type=Exe", "Reference=*\\A..\\LIB\\lib.vbp", "Module=Main; Main.bas",
                                         "Class=Shadow; Shadow.cls", "Name=\"App\""}));
    fs.AddFile("/g/App/Shadow.cls", classFile("Shadow", false, false, {}));
    fs.AddFile("/g/App/Main.bas", FileOf({"Attribute VB_Name = \"Main\"", "Sub Main()",
                                          "    Dim a As Basket",
                                          "    Dim b As Lib.Basket",
                                          "    Set a = New Basket",
                                          "    Dim h As Hidden",
                                          "    x = Today",
                                          "    c = Red",
                                          "    Dim s As Shadow",
                                          "End Sub",
                                          "Sub Other(Today As Date)",
                                          "    Dim Basket As Long",
                                          "    x = Today + Basket",
                                          "End Sub"}));
    fs.AddFile("/g/Other/Other.vbp", FileOf({"Type=Exe", "Module=Main; Main.bas", "Name=\"Other\""}));
    fs.AddFile("/g/Other/Main.bas", FileOf({"Attribute VB_Name = \"Main\"", "Sub Main()", "    Dim a As Basket", "End Sub"}));
    return BuildGroupModel(fs, "/g/All.vbg");
}

// What the `occurrence`-th use of `word` on the first line of project `project` holding `text`
// links to in another project: "Lib.Basket", "-" when nothing.
std::string CrossLinkAt(const GroupModel& group, std::string_view project, std::string_view text, std::string_view word,
                        int occurrence = 0) {
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) {
        const ProjectModel& model = group.projects[p];
        if (model.Name() != project) continue;
        for (const SourceFile& file : model.files) {
            for (std::uint32_t line = 1; line <= file.source.LineCount(); ++line) {
                const std::string_view code = file.source.Line(line);
                if (code.find(text) == std::string_view::npos) continue;
                std::size_t at = code.find(text);
                for (int n = 0; n <= occurrence; ++n) at = code.find(word, n == 0 ? at : at + 1);
                for (const CrossReference& cross : group.crossReferences) {
                    if (cross.fromProject == p && cross.reference.file == file.id && cross.reference.line == line &&
                        cross.reference.column == at + 1) {
                        const ProjectModel& to = group.projects[cross.toProject];
                        return to.Name() + "." + testing::Describe(to, cross.reference.symbol);
                    }
                }
                return "-";
            }
        }
    }
    return "no such line";
}

struct CrossCase {
    const char* name;
    const char* project;
    const char* line;
    const char* word;
    const char* target;
};

class CrossProjectLinks : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CrossProjectLinks, ResolveAsTheCompilerWould) {
    static const GroupModel group = TheGroup();
    const CrossCase& c = GetParam();
    EXPECT_EQ(CrossLinkAt(group, c.project, c.line, c.word), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Group, CrossProjectLinks,
    ::testing::Values(CrossCase{"ExposedClassAsAType", "App", "Dim a As Basket", "Basket", "Lib.Basket"},
                      CrossCase{"QualifiedByTheProject", "App", "Dim b As Lib.Basket", "Basket", "Lib.Basket"},
                      CrossCase{"TheProjectNameItselfIsNoSymbol", "App", "Dim b As Lib.Basket", "Lib", "-"},
                      CrossCase{"New", "App", "Set a = New Basket", "Basket", "Lib.Basket"},
                      CrossCase{"AClassThatIsNotExposed", "App", "Dim h As Hidden", "Hidden", "-"},
                      CrossCase{"AGlobalClassMember", "App", "x = Today", "Today", "Lib.Helpers.Today"},
                      CrossCase{"AnEnumMemberOfAnExposedClass", "App", "c = Red", "Red", "Lib.Basket.Red"},
                      CrossCase{"TheProjectsOwnNameComesFirst", "App", "Dim s As Shadow", "Shadow", "-"},
                      CrossCase{"ADefinitionIsNoUse", "App", "Dim Basket As Long", "Basket", "-"},
                      CrossCase{"AParameterShadows", "App", "x = Today + Basket", "Today", "-"},
                      CrossCase{"ALocalShadows", "App", "x = Today + Basket", "Basket", "-"},
                      CrossCase{"WithoutTheReferenceNothing", "Other", "Dim a As Basket", "Basket", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrossProjectLinks, EachStandsOnANameOfItsSymbol) {
    const GroupModel group = TheGroup();
    const ProjectModel& app = group.projects[0];
    EXPECT_EQ(group.crossReferences.size(), 5u);
    for (const CrossReference& cross : group.crossReferences) {
        EXPECT_EQ(cross.fromProject, 0u);
        EXPECT_EQ(cross.toProject, 1u);
        const std::string_view line = app.files[cross.reference.file].source.Line(cross.reference.line);
        EXPECT_TRUE(EqualsIgnoringAsciiCase(line.substr(cross.reference.column - 1, cross.reference.length),
                                            group.projects[1].symbols[cross.reference.symbol].name));
    }
}

}  // namespace
}  // namespace pellorin::model
