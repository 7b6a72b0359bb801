// Uses linked to their definitions scope by scope, and event procedures bound to what raises them.
#include <gtest/gtest.h>

#include "model/ModelProbe.h"
#include "model/ModelTestText.h"
#include "model/UseTables.h"
#include "model/ProjectModel.h"
#include "platform/MemoryFileSystem.h"

namespace pellorin::model {
namespace {

using testing::FileOf;
using testing::TagCase;
using testing::UseCase;

// One project that shows every scope rule; each case below points at one use in it.
ProjectModel ScopeProject() {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", FileOf({"Type=Exe", "Form=Form1.frm", "Module=Mod1; Mod1.bas", "Module=Mod2; Mod2.bas",
                                   "Class=clsOrder; clsOrder.cls", "Startup=\"Form1\""}));
    fs.AddFile("/p/Mod1.bas", FileOf({
                                  "Attribute VB_Name = \"Mod1\"",
                                  "Option Explicit",
                                  "Public Enum Colour",
                                  "    Red = 1",
                                  "    Green",
                                  "End Enum",
                                  "Public Const Limit = 10",
                                  "Public Function Total(a As Long) As Long",
                                  "    Total = a + Limit",
                                  "End Function",
                                  "Public Sub Twice()",
                                  "End Sub",
                                  "Public Sub UseThem(Total As Long)",
                                  "    Dim Limit As Long, c As Colour",
                                  "    Limit = Total + 1 ' both shadowed",
                                  "    Helper ' Private in Mod2",
                                  "    Mod2.Helper",
                                  "    Twice ' in both modules",
                                  "    Mod1.Twice: Call Mod2.Twice",
                                  "    Form1.Text1.Text = \"x\"",
                                  "    Form1!Text1.Text = \"y\"",
                                  "    Form1.mOrder.Total",
                                  "    Dim o As clsOrder",
                                  "    Set o = New clsOrder",
                                  "    o.Total",
                                  "    c = Green",
                                  "    c = Colour.Red",
                                  "    Form1.Show",
                                  "    Load Form1",
                                  "    With Form1: .Caption = \"z\": End With",
                                  "    MsgBox \"Total\" ' Total",
                                  "End Sub",
                                  "Public Type Rec",
                                  "    Name As String * Limit",
                                  "    Order As clsOrder",
                                  "End Type",
                                  "Public gArr() As Long",
                                  "Public Sub More(r As Rec)",
                                  "    ReDim gArr(Limit)",
                                  "    EnumWindows AddressOf Twice, 0",
                                  "    Total a:=1",
                                  "    c = Ticks",
                                  "    On Error GoTo Fail",
                                  "Fail:",
                                  "End Sub",
                              }));
    fs.AddFile("/p/Mod2.bas", FileOf({
                                  "Attribute VB_Name = \"Mod2\"",
                                  "Private Sub Helper()",
                                  "End Sub",
                                  "Public Sub Twice()",
                                  "    Helper",
                                  "End Sub",
                                  "#If Win32 Then",
                                  "Declare Function Ticks Lib \"kernel32\" Alias \"GetTickCount\" () As Long",
                                  "#Else",
                                  "Declare Function Ticks Lib \"user\" Alias \"GetTickCount\" () As Long",
                                  "#End If",
                              }));
    fs.AddFile("/p/Form1.frm", FileOf({
                                   "VERSION 5.00",
                                   "Begin VB.Form Form1 ",
                                   "   Caption         =   \"One\"",
                                   "   Begin VB.TextBox Text1 ",
                                   "   End",
                                   "   Begin VB.CommandButton cmdNum ",
                                   "      Index           =   0",
                                   "   End",
                                   "   Begin VB.CommandButton cmdNum ",
                                   "      Index           =   1",
                                   "   End",
                                   "End",
                                   "Attribute VB_Name = \"Form1\"",
                                   "DefLng w-x",
                                   "DefBool w-x",
                                   "Private WithEvents mOrder As clsOrder",
                                   "Public x As Long",
                                   "Private Sub cmdNum_Click(Index As Integer)",
                                   "    Me.x = Index: Me.Text1.Text = \"\"",
                                   "    Text1.Text = Total(2)",
                                   "    cmdNum(Index).Caption = Mod1.Total(x)",
                                   "    Twice ' in both modules",
                                   "End Sub",
                                   "Private Sub mOrder_Changed()",
                                   "End Sub",
                                   "Private Sub Form_Load()",
                                   "End Sub",
                               }));
    fs.AddFile("/p/clsOrder.cls", FileOf({
                                      "VERSION 1.0 CLASS",
                                      "BEGIN",
                                      "  MultiUse = -1  'True",
                                      "END",
                                      "Attribute VB_Name = \"clsOrder\"",
                                      "Public Event Changed()",
                                      "Public Function Total() As Long",
                                      "    RaiseEvent Changed",
                                      "End Function",
                                      "Private Sub Class_Initialize()",
                                      "End Sub",
                                  }));
    return BuildProjectModel(fs, "/p/P.vbp");
}

const ProjectModel& Model() {
    static const ProjectModel model = ScopeProject();
    return model;
}

class Resolution : public testing::LinkTable<Model> {};

TEST_P(Resolution, LinksTheUseToItsDefinition) { CheckLink(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Scopes, Resolution,
    ::testing::Values(
        UseCase{"ParameterShadowsModuleFunction", "Mod1", "both shadowed", "Total", 0, "Mod1.UseThem.Total"},
        UseCase{"LocalDimShadowsModuleConstant", "Mod1", "both shadowed", "Limit", 0, "Mod1.UseThem.Limit"},
        UseCase{"FunctionAssignsItsResult", "Mod1", "Total = a + Limit", "Total", 0, "Mod1.Total"},
        UseCase{"ConstantOfTheSameFile", "Mod1", "Total = a + Limit", "Limit", 0, "Mod1.Limit"},
        UseCase{"PrivateOfAnotherModuleIsNotVisible", "Mod1", "Helper ' Private", "Helper", 0, "-"},
        UseCase{"PrivateOfAnotherModuleQualified", "Mod1", "Mod2.Helper", "Helper", 0, "-"},
        UseCase{"ModuleNameAsQualifier", "Mod1", "Mod2.Helper", "Mod2", 0, "Mod2"},
        UseCase{"PrivateInItsOwnModule", "Mod2", "    Helper", "Helper", 0, "Mod2.Helper"},
        UseCase{"PublicInTwoModulesIsAmbiguous", "Form1", "in both modules", "Twice", 0, "-"},
        UseCase{"OwnModuleBeforeAnother", "Mod1", "in both modules", "Twice", 0, "Mod1.Twice"},
        UseCase{"QualifiedByTheFirstModule", "Mod1", "Mod1.Twice", "Twice", 0, "Mod1.Twice"},
        UseCase{"QualifiedByTheSecondModule", "Mod1", "Mod1.Twice", "Twice", 1, "Mod2.Twice"},
        UseCase{"MeMember", "Form1", "Me.x = Index", "x", 0, "Form1.x"},
        UseCase{"LetterRangeOfDefLng", "Form1", "DefLng w-x", "x", 0, "-"},
        UseCase{"LetterRangeOfDefBool", "Form1", "DefBool w-x", "x", 0, "-"},
        UseCase{"MeControl", "Form1", "Me.x = Index", "Text1", 0, "Form1.Text1"},
        UseCase{"ParameterOfAnEventProcedure", "Form1", "Me.x = Index", "Index", 0, "Form1.cmdNum_Click.Index"},
        UseCase{"FormNameFromAModule", "Mod1", "Form1.Text1.Text", "Form1", 0, "Form1"},
        UseCase{"ControlOfANamedForm", "Mod1", "Form1.Text1.Text", "Text1", 0, "Form1.Text1"},
        UseCase{"PropertyOfAControlStaysUnlinked", "Mod1", "Form1.Text1.Text", "Text", 0, "-"},
        UseCase{"BangReachesTheControl", "Mod1", "Form1!Text1.Text", "Text1", 0, "Form1.Text1"},
        UseCase{"PrivateMemberOfAFormIsNotVisible", "Mod1", "Form1.mOrder.Total", "mOrder", 0, "-"},
        UseCase{"MemberOfAnUnknownObject", "Mod1", "Form1.mOrder.Total", "Total", 0, "-"},
        UseCase{"OwnControlUnqualified", "Form1", "Text1.Text = Total(2)", "Text1", 0, "Form1.Text1"},
        UseCase{"ModuleFunctionFromAForm", "Form1", "Text1.Text = Total(2)", "Total", 0, "Mod1.Total"},
        UseCase{"ControlArrayElement", "Form1", "cmdNum(Index).Caption", "cmdNum", 0, "Form1.cmdNum"},
        UseCase{"ModuleMemberAfterAnIndex", "Form1", "cmdNum(Index).Caption", "Total", 0, "Mod1.Total"},
        UseCase{"FormVariableInItsForm", "Form1", "cmdNum(Index).Caption", "x", 0, "Form1.x"},
        UseCase{"AsClass", "Mod1", "Dim o As clsOrder", "clsOrder", 0, "clsOrder"},
        UseCase{"NewClass", "Mod1", "Set o = New clsOrder", "clsOrder", 0, "clsOrder"},
        UseCase{"MemberOfALocalObject", "Mod1", "    o.Total", "Total", 0, "clsOrder.Total"},
        UseCase{"LocalObject", "Mod1", "    o.Total", "o", 0, "Mod1.UseThem.o"},
        UseCase{"EnumMemberUnqualified", "Mod1", "c = Green", "Green", 0, "Mod1.Green"},
        UseCase{"EnumAsType", "Mod1", "c As Colour", "Colour", 0, "Mod1.Colour"},
        UseCase{"EnumMemberQualified", "Mod1", "c = Colour.Red", "Red", 0, "Mod1.Red"},
        UseCase{"EnumQualifier", "Mod1", "c = Colour.Red", "Colour", 0, "Mod1.Colour"},
        UseCase{"WithMemberStaysUnlinked", "Mod1", ".Caption = \"z\"", "Caption", 0, "-"},
        UseCase{"WithTarget", "Mod1", ".Caption = \"z\"", "Form1", 0, "Form1"},
        UseCase{"InsideAStringOrComment", "Mod1", "MsgBox \"Total\"", "Total", 0, "-"},
        UseCase{"InsideAComment", "Mod1", "MsgBox \"Total\"", "Total", 1, "-"},
        UseCase{"RaiseEventNamesTheEvent", "clsOrder", "RaiseEvent Changed", "Changed", 0, "clsOrder.Changed"},
        UseCase{"WithEventsVariableType", "Form1", "Private WithEvents mOrder", "clsOrder", 0, "clsOrder"},
        UseCase{"DefinitionIsNoUse", "Mod1", "Public Function Total", "Total", 0, "-"},
        UseCase{"TypeFieldIsNoUse", "Mod1", "Name As String * Limit", "Name", 0, "-"},
        UseCase{"ConstantInAFixedString", "Mod1", "Name As String * Limit", "Limit", 0, "Mod1.Limit"},
        UseCase{"ClassAsFieldType", "Mod1", "Order As clsOrder", "clsOrder", 0, "clsOrder"},
        UseCase{"TypeAsParameterType", "Mod1", "Public Sub More(r As Rec)", "Rec", 0, "Mod1.Rec"},
        UseCase{"ReDimOfAModuleArray", "Mod1", "ReDim gArr(Limit)", "gArr", 0, "Mod1.gArr"},
        UseCase{"AddressOf", "Mod1", "AddressOf Twice", "Twice", 0, "Mod1.Twice"},
        UseCase{"CallWithANamedArgument", "Mod1", "Total a:=1", "Total", 0, "Mod1.Total"},
        UseCase{"NamedArgumentIsNoUse", "Mod1", "Total a:=1", "a", 0, "-"},
        UseCase{"LabelOfItsProcedure", "Mod1", "GoTo Fail", "Fail", 0, "Mod1.More.Fail"},
        UseCase{"DeclaredInBothBranchesOfAnIf", "Mod1", "c = Ticks", "Ticks", 0, "Mod2.Ticks"}),
    [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

class UseTags : public testing::TagTable<Model> {};

TEST_P(UseTags, SayHowTheNameIsUsed) { CheckTag(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tags, UseTags,
                         ::testing::Values(TagCase{"Show", "Mod1", "Form1.Show", "Form1", 0, UseKind::Show},
                                           TagCase{"Load", "Mod1", "Load Form1", "Form1", 0, UseKind::Load},
                                           TagCase{"New", "Mod1", "Set o = New clsOrder", "clsOrder", 0, UseKind::New},
                                           TagCase{"As", "Mod1", "Dim o As clsOrder", "clsOrder", 0, UseKind::TypeName},
                                           TagCase{"CallAfterColon", "Mod1", "Mod1.Twice: Call", "Twice", 1, UseKind::Call},
                                           TagCase{"QualifierIsPlain", "Mod1", "Mod1.Twice: Call", "Mod1", 0, UseKind::Plain},
                                           TagCase{"ReturnValueAssignment", "Mod1", "Total = a + Limit", "Total", 0,
                                                   UseKind::Result}),
                         testing::CaseName<TagCase>);

TEST(ResolutionContext, UsesRecordTheProcedureThatHoldsThem) {
    const Reference* reference = testing::ReferenceAt(Model(), "Mod1", "c = Green", "Green");
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(testing::Describe(Model(), reference->enclosing), "Mod1.UseThem");
    const Reference* atModuleLevel = testing::ReferenceAt(Model(), "Form1", "Private WithEvents mOrder", "clsOrder");
    ASSERT_NE(atModuleLevel, nullptr);
    EXPECT_EQ(atModuleLevel->enclosing, kNoSymbol);
}

struct HandlerCase {
    const char* name;
    const char* file;
    const char* procedure;
    const char* handles;
};

class EventProcedures : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(EventProcedures, AreBoundToWhatRaisesThem) {
    EXPECT_EQ(testing::HandledBy(Model(), GetParam().file, GetParam().procedure), GetParam().handles);
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, EventProcedures,
    ::testing::Values(HandlerCase{"ControlArray", "Form1", "cmdNum_Click", "Form1.cmdNum"},
                      HandlerCase{"WithEventsVariable", "Form1", "mOrder_Changed", "Form1.mOrder"},
                      HandlerCase{"FormItself", "Form1", "Form_Load", "Form1"},
                      HandlerCase{"ClassItself", "clsOrder", "Class_Initialize", "clsOrder"},
                      HandlerCase{"NoEventProcedure", "Mod1", "UseThem", "-"}),
    [](const ::testing::TestParamInfo<HandlerCase>& info) { return std::string(info.param.name); });

TEST(Symbols, AControlArrayIsOneSymbolWithItsIndexes) {
    const SymbolId array = testing::SymbolNamed(Model(), "Form1", "cmdNum");
    ASSERT_NE(array, kNoSymbol);
    EXPECT_EQ(Model().symbols[array].kind, SymbolKind::Control);
    EXPECT_EQ(Model().symbols[array].indexes, (std::vector<int>{0, 1}));
}

TEST(Symbols, DefinitionTextIsTheDefiningStatement) {
    EXPECT_EQ(Model().DefinitionText(testing::SymbolNamed(Model(), "Mod1", "Total")),
              "Public Function Total(a As Long) As Long");
    EXPECT_EQ(Model().DefinitionText(testing::SymbolNamed(Model(), "Form1", "Text1")), "Begin VB.TextBox Text1");
    EXPECT_EQ(Model().DefinitionText(testing::FileNamed(Model(), "Form1")->symbol), "Form Form1");
    EXPECT_EQ(Model().StartupSymbol(), testing::FileNamed(Model(), "Form1")->symbol);
}

}  // namespace
}  // namespace pellorin::model
