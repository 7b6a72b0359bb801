// Uses in one project of a group of what another member exposes, through Reference=*\A lines.
#include <gtest/gtest.h>

#include "model/GroupModel.h"
#include "model/ModelProbe.h"
#include "model/ModelTestText.h"
#include "model/UseTables.h"
#include "model/Names.h"
#include "platform/MemoryFileSystem.h"

namespace pellorin::model {
namespace {

using testing::FileOf;

GroupModel TheGroup() {
    MemoryFileSystem fs;
    fs.AddFile("/g/All.vbg", FileOf({"VBGROUP 5.0", "StartupProject=App\\App.vbp", "Project=Lib\\Lib.vbp",
                                     "Project=Other\\Other.vbp", "Project=Ctls\\Ctls.vbp"}));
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
                                               "End Sub", "Public Type Rec", "    Qty As Long", "End Type",
                                               "Public Function Child() As Basket", "End Function",
                                               "Private Sub Secret()", "End Sub"}));
    fs.AddFile("/g/Lib/Hidden.cls", classFile("Hidden", false, false, {"Public Sub Secret()", "End Sub"}));
    fs.AddFile("/g/Lib/Helpers.cls", classFile("Helpers", true, true, {"Public Function Today() As Date", "End Function"}));
    fs.AddFile("/g/Lib/Shadow.cls", classFile("Shadow", true, false, {}));
    fs.AddFile("/g/App/App.vbp", FileOf({"Type=Exe", "Reference=*\\A..\\LIB\\lib.vbp", "Module=Main; Main.bas",
                                         "Class=Shadow; Shadow.cls", "Object=*\\A..\\Ctls\\Ctls.vbp",
                                         "Form=frmGauges.frm", "Name=\"App\""}));
    fs.AddFile("/g/App/frmGauges.frm", FileOf({"VERSION 5.00", "Object = \"*\\A..\\Ctls\\Ctls.vbp\"",
                                               "Begin VB.Form frmGauges ", "   Begin Ctls.ctlGauge gauge1 ", "   End",
                                               "   Begin Ctls.ctlGauge gauges ", "      Index           =   0", "   End",
                                               "End", "Attribute VB_Name = \"frmGauges\"", "Private Sub Form_Load()",
                                               "    gauge1.Level = 1", "    gauges(0).Level = 2", "    gauges.Level = 3",
                                               "End Sub", "Private Sub gauge1_Changed()", "End Sub",
                                               "Private Sub gauges_Changed(Index As Integer)", "End Sub",
                                               "Private Sub gauge1_Click()", "End Sub"}));
    fs.AddFile("/g/Ctls/Ctls.vbp", FileOf({"Type=Control", "UserControl=ctlGauge.ctl", "Name=\"Ctls\""}));
    fs.AddFile("/g/Ctls/ctlGauge.ctl", FileOf({"VERSION 5.00", "Begin VB.UserControl ctlGauge ", "End",
                                               "Attribute VB_Name = \"ctlGauge\"", "Attribute VB_Exposed = True",
                                               "Public Event Changed()", "Public Property Get Level() As Long",
                                               "End Property"}));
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
                                          "End Sub",
                                          "Sub Typed(ByVal p As Lib.Basket, ByVal s As Shadow)",
                                          "    Dim t As Basket",
                                          "    t.Add",
                                          "    p.Child.Add",
                                          "    With t",
                                          "        .Child.Add",
                                          "        With s",
                                          "            .Add",
                                          "        End With",
                                          "        Call .Add",
                                          "    End With",
                                          "    Dim r As Lib.Rec",
                                          "    r.Qty = 1",
                                          "    t.Secret",
                                          "    MakeBasket.Add",
                                          "    Dim all() As Basket",
                                          "    all(1).Add",
                                          "    all.Add",
                                          "    Dim o As Object",
                                          "    o.Add",
                                          "End Sub",
                                          "Function MakeBasket() As Basket",
                                          "End Function"}));
    fs.AddFile("/g/Other/Other.vbp", FileOf({"Type=Exe", "Module=Main; Main.bas", "Name=\"Other\""}));
    fs.AddFile("/g/Other/Main.bas", FileOf({"Attribute VB_Name = \"Main\"", "Sub Main()", "    Dim a As Basket", "End Sub"}));
    return BuildGroupModel(fs, "/g/All.vbg");
}

// A symbol of the member `project` as "Lib.Basket.Add".
std::string InMember(const GroupModel& group, std::uint32_t project, SymbolId symbol) {
    return group.projects[project].Name() + "." + testing::Describe(group.projects[project], symbol);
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
                        return InMember(group, cross.toProject, cross.reference.symbol);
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
                      CrossCase{"WithoutTheReferenceNothing", "Other", "Dim a As Basket", "Basket", "-"},
                      CrossCase{"AProjectQualifiedPublicType", "App", "Dim r As Lib.Rec", "Rec", "Lib.Basket.Rec"}),
    testing::CaseName<CrossCase>);

// Members reached through declarations whose type another member exposes, step by step along a chain.
INSTANTIATE_TEST_SUITE_P(
    TypedMembers, CrossProjectLinks,
    ::testing::Values(CrossCase{"MemberOfALocal", "App", "    t.Add", "Add", "Lib.Basket.Add"},
                      CrossCase{"ChainThroughAFunctionThere", "App", "p.Child.Add", "Child", "Lib.Basket.Child"},
                      CrossCase{"MemberAtTheEndOfTheChain", "App", "p.Child.Add", "Add", "Lib.Basket.Add"},
                      CrossCase{"WithOnAChain", "App", "        .Child.Add", "Add", "Lib.Basket.Add"},
                      CrossCase{"InnerWithOnTheMembersOwnClass", "App", "            .Add", "Add", "-"},
                      CrossCase{"OuterWithAfterTheInnerEnds", "App", "Call .Add", "Add", "Lib.Basket.Add"},
                      CrossCase{"FieldOfAPublicType", "App", "r.Qty = 1", "Qty", "Lib.Basket.Rec.Qty"},
                      CrossCase{"APrivateMemberStaysUnlinked", "App", "t.Secret", "Secret", "-"},
                      CrossCase{"MemberOfAFunctionResult", "App", "MakeBasket.Add", "Add", "Lib.Basket.Add"},
                      CrossCase{"ElementOfAnArray", "App", "all(1).Add", "Add", "Lib.Basket.Add"},
                      CrossCase{"TheArrayItselfHasNoMembers", "App", "all.Add", "Add", "-"},
                      CrossCase{"ObjectStaysUnlinked", "App", "o.Add", "Add", "-"},
                      CrossCase{"UserControlOfAComponent", "App", "gauge1.Level", "Level", "Ctls.ctlGauge.Level"},
                      CrossCase{"ElementOfAUserControlArray", "App", "gauges(0).Level", "Level", "Ctls.ctlGauge.Level"},
                      CrossCase{"UserControlArrayWithoutItsIndex", "App", "gauges.Level", "Level", "-"}),
    testing::CaseName<CrossCase>);

struct ForeignTypeCase {
    const char* name;
    const char* symbol;  // Describe() in App
    const char* type;    // "Project." and Describe() of the type, "-" for none
};

class ForeignTypes : public ::testing::TestWithParam<ForeignTypeCase> {};

TEST_P(ForeignTypes, NameWhatTheReferencedMemberExposes) {
    static const GroupModel group = TheGroup();
    const ProjectModel& app = group.projects[0];
    SymbolId id = 0;
    while (id < app.symbols.size() && testing::Describe(app, id) != GetParam().symbol) ++id;
    ASSERT_LT(id, app.symbols.size()) << GetParam().symbol;
    const ForeignType* foreign = group.ForeignTypeOf(0, id);
    EXPECT_EQ(foreign == nullptr ? "-" : InMember(group, foreign->project, foreign->type), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Group, ForeignTypes,
    ::testing::Values(ForeignTypeCase{"Unqualified", "Main.Typed.t", "Lib.Basket"},
                      ForeignTypeCase{"Qualified", "Main.Typed.p", "Lib.Basket"},
                      ForeignTypeCase{"APublicTypeOfAnExposedClass", "Main.Typed.r", "Lib.Basket.Rec"},
                      ForeignTypeCase{"AnArray", "Main.Typed.all", "Lib.Basket"},
                      ForeignTypeCase{"AFunctionResult", "Main.MakeBasket", "Lib.Basket"},
                      ForeignTypeCase{"AUserControlOfAComponent", "frmGauges.gauge1", "Ctls.ctlGauge"},
                      ForeignTypeCase{"TheProjectsOwnClassComesFirst", "Main.Typed.s", "-"},
                      ForeignTypeCase{"AClassThatIsNotExposed", "Main.Main.h", "-"},
                      ForeignTypeCase{"ALibraryType", "Main.Typed.o", "-"}),
    testing::CaseName<ForeignTypeCase>);

struct HandlerCase {
    const char* name;
    const char* handler;  // a procedure of frmGauges in App
    const char* event;    // "Project." and Describe() of the Event, "-" for none
};

class ForeignHandlers : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(ForeignHandlers, BindTheHandlerToTheEventOfTheOtherMember) {
    static const GroupModel group = TheGroup();
    const SymbolId handler = testing::SymbolNamed(group.projects[0], "frmGauges", GetParam().handler);
    ASSERT_NE(handler, kNoSymbol) << GetParam().handler;
    const ForeignHandler* foreign = group.ForeignHandlerOf(0, handler);
    EXPECT_EQ(foreign == nullptr ? "-" : InMember(group, foreign->project, foreign->event), GetParam().event);
}

INSTANTIATE_TEST_SUITE_P(
    Group, ForeignHandlers,
    ::testing::Values(HandlerCase{"UserControlOfAComponent", "gauge1_Changed", "Ctls.ctlGauge.Changed"},
                      HandlerCase{"ElementOfAUserControlArray", "gauges_Changed", "Ctls.ctlGauge.Changed"},
                      HandlerCase{"AnEventTheControlDoesNotDeclare", "gauge1_Click", "-"},
                      HandlerCase{"TheFormsOwnEvent", "Form_Load", "-"}),
    testing::CaseName<HandlerCase>);

TEST(CrossProjectLinks, EachStandsOnANameOfItsSymbol) {
    const GroupModel group = TheGroup();
    const ProjectModel& app = group.projects[0];
    EXPECT_EQ(group.crossReferences.size(), 21u);
    for (const CrossReference& cross : group.crossReferences) {
        EXPECT_EQ(cross.fromProject, 0u);
        const std::string_view line = app.files[cross.reference.file].source.Line(cross.reference.line);
        EXPECT_TRUE(EqualsIgnoringAsciiCase(line.substr(cross.reference.column - 1, cross.reference.length),
                                            group.projects[cross.toProject].symbols[cross.reference.symbol].name));
    }
}

}  // namespace
}  // namespace pellorin::model
