// What is live and what is dead, project by project: each case names the symbols it checks.
#include <gtest/gtest.h>

#include "analysis/AnalysisProject.h"
#include "analysis/Liveness.h"
#include "model/ModelProbe.h"

namespace pellorin::analysis {
namespace {

using testing::Class;
using testing::Form;
using testing::Module;
using testing::ProjectSource;

struct Expected {
    std::string file;
    std::string symbol;  // empty: the file's own symbol
    std::string liveness;
};

struct LivenessCase {
    std::string name;
    std::vector<std::string> settings;
    std::vector<ProjectSource> sources;
    std::vector<Expected> expected;
};

std::ostream& operator<<(std::ostream& out, const LivenessCase& c) { return out << c.name; }

class LivenessTable : public ::testing::TestWithParam<LivenessCase> {};

TEST_P(LivenessTable, EachSymbolHasItsLiveness) {
    const LivenessCase& c = GetParam();
    const model::ProjectModel model = testing::ModelOf(c.settings, c.sources);
    ASSERT_TRUE(model.problems.empty()) << model.problems.front().file << ": " << model.problems.front().reason;
    const std::vector<Liveness> liveness = LivenessOf(model);
    for (const Expected& expected : c.expected) {
        const model::SymbolId id = expected.symbol.empty()
                                       ? model::testing::FileNamed(model, expected.file)->symbol
                                       : model::testing::SymbolNamed(model, expected.file, expected.symbol);
        ASSERT_NE(id, model::kNoSymbol) << expected.file << "." << expected.symbol;
        EXPECT_EQ(LivenessName(liveness[id]), expected.liveness) << expected.file << "." << expected.symbol;
    }
}

const ProjectSource kMain = Module("Start", {"Sub Main()", "    Helper", "End Sub", "Sub Helper()", "End Sub"});

INSTANTIATE_TEST_SUITE_P(
    Projects, LivenessTable,
    ::testing::Values(
        LivenessCase{"PairThatOnlyCallsEachOther",
                     {"Startup=\"Sub Main\""},
                     {kMain, Module("Util", {"Sub Ping()", "    Pong", "End Sub", "Sub Pong()", "    Ping", "End Sub",
                                             "Sub Unused()", "    OnlyFromUnused", "End Sub",
                                             "Sub OnlyFromUnused()", "End Sub",
                                             "Function Recurse(n As Long) As Long",
                                             "    Recurse = Recurse(n - 1)", "End Function"})},
                     {{"Start", "Main", "live"},
                      {"Start", "Helper", "live"},
                      {"Util", "Ping", "dead-only-used-by-dead"},
                      {"Util", "Pong", "dead-only-used-by-dead"},
                      {"Util", "Unused", "dead"},
                      {"Util", "OnlyFromUnused", "dead-only-used-by-dead"},
                      {"Util", "Recurse", "dead"},
                      {"Util", "", "dead-only-used-by-dead"}}},
        LivenessCase{"EventProcedureOfAControlArray",
                     {"Startup=\"frmMain\""},
                     {Form("frmMain", {"VB.CommandButton cmdDigit 0", "VB.CommandButton cmdDigit 1", "VB.Label lblShown"},
                           {"Private Sub cmdDigit_Click(Index As Integer)", "    Append Index", "End Sub",
                            "Private Sub Append(n As Integer)", "End Sub"}),
                      Form("frmOld", {"VB.Label lblOld"}, {"Private Sub Form_Load()", "    Tidy", "End Sub",
                                                          "Private Sub Tidy()", "End Sub"})},
                     {{"frmMain", "", "live"},
                      {"frmMain", "cmdDigit_Click", "live"},
                      {"frmMain", "Append", "live"},
                      {"frmMain", "lblShown", "live"},
                      {"frmOld", "", "dead"},
                      {"frmOld", "lblOld", "dead"},
                      {"frmOld", "Form_Load", "live"},
                      {"frmOld", "Tidy", "live"}}},
        LivenessCase{"ImplementsMakesTheInterfaceLive",
                     {"Startup=\"Sub Main\""},
                     {Module("Start", {"Sub Main()", "    Dim s As IShape", "    Set s = New clsCircle", "End Sub"}),
                      Class("IShape", {"Public Sub Draw()", "End Sub", "Public Sub Unimplemented()", "End Sub"}),
                      Class("clsCircle", {"Implements IShape", "Private Sub IShape_Draw()", "    Outline", "End Sub",
                                          "Private Sub Outline()", "End Sub"})},
                     {{"clsCircle", "IShape_Draw", "live"},
                      {"clsCircle", "Outline", "live"},
                      {"IShape", "", "live"},
                      {"IShape", "Draw", "live"},
                      {"IShape", "Unimplemented", "dead"}}},
        LivenessCase{"NameInAString",
                     {"Startup=\"Sub Main\""},
                     {Module("Start", {"Sub Main()", "    CallByName Forms(0), \"Refresh\", VbMethod",
                                       "    Application.Run \"Reports.Monthly\"", "End Sub"}),
                      Module("Reports", {"Public Sub Monthly()", "    Totals", "End Sub", "Sub Totals()", "End Sub",
                                         "Public Sub Refresh()", "End Sub",
                                         "Sub Orphan()", "    MsgBox \"Orphan failed\"", "End Sub"})},
                     {{"Reports", "Monthly", "named-in-string"},
                      {"Reports", "Refresh", "named-in-string"},
                      {"Reports", "Totals", "live"},
                      {"Reports", "Orphan", "dead"}}},
        LivenessCase{"PublicMemberOfAnActiveXClass",
                     {"Type=OleDll"},
                     {Class("clsPricing", {"Public Function Total() As Currency", "    Total = Tax()", "End Function",
                                           "Private Function Tax() As Currency", "End Function",
                                           "Friend Sub Internal()", "End Sub", "Private Sub Unused()", "End Sub",
                                           "Public Event Changed()", "Public Rate As Double"}),
                      Class("clsHidden", {"Public Sub Work()", "End Sub"}, false)},
                     {{"clsPricing", "", "exposed"},
                      {"clsPricing", "Total", "exposed"},
                      {"clsPricing", "Tax", "live"},
                      {"clsPricing", "Internal", "dead"},
                      {"clsPricing", "Unused", "dead"},
                      {"clsPricing", "Changed", "exposed"},
                      {"clsPricing", "Rate", "exposed"},
                      {"clsHidden", "", "dead"},
                      {"clsHidden", "Work", "dead"}}},
        LivenessCase{"PublicMemberOfAClassOfAStandardExe",
                     {"Type=Exe"},
                     {Class("clsPricing", {"Public Function Total() As Currency", "End Function"})},
                     {{"clsPricing", "Total", "dead"}}},
        LivenessCase{"MembersCalledThroughAnObjectVariable",
                     {"Startup=\"Sub Main\""},
                     {Module("Start", {"Sub Main()", "    Dim o As New clsOrder", "    o.AddLine 2",
                                       "    Debug.Print o.Count", "End Sub"}),
                      Class("clsOrder", {"Public Sub AddLine(n As Long)", "    mCount = mCount + n", "End Sub",
                                         "Public Property Get Count() As Long", "    Count = mCount", "End Property",
                                         "Public Sub Clear()", "    Me.Clear", "    Reset", "End Sub",
                                         "Private Sub Reset()", "End Sub", "Private mCount As Long"})},
                     {{"clsOrder", "", "live"},
                      {"clsOrder", "AddLine", "live"},
                      {"clsOrder", "Count", "live"},
                      {"clsOrder", "mCount", "live"},
                      {"clsOrder", "Clear", "dead"},
                      {"clsOrder", "Reset", "dead-only-used-by-dead"}}},
        LivenessCase{"WithEventsVariableAndStartupForm",
                     {"Startup=\"frmMain\""},
                     {Form("frmMain", {}, {"Private WithEvents mOrder As clsOrder", "Private mSpare As clsOrder",
                                          "Private Sub mOrder_Changed()", "End Sub"}),
                      Class("clsOrder", {"Public Event Changed()", "Public Sub Touch()", "    RaiseEvent Changed",
                                         "End Sub"})},
                     {{"frmMain", "", "live"},
                      {"frmMain", "mOrder_Changed", "live"},
                      {"frmMain", "mOrder", "live"},
                      {"frmMain", "mSpare", "dead"},
                      {"clsOrder", "", "live"},
                      {"clsOrder", "Touch", "dead"},
                      {"clsOrder", "Changed", "dead-only-used-by-dead"}}},
        LivenessCase{"DeclarationsTypesAndEnums",
                     {"Startup=\"Sub Main\""},
                     {Module("Start", {"Public Enum Colour", "    Red", "    Green", "End Enum",
                                       "Private Enum Unused", "    Nothing1", "End Enum",
                                       "Private Type Point", "    x As Long", "End Type",
                                       "Private Type Spare", "    s As Colour", "End Type",
                                       "Private mOrigin As Point", "Private mSpare As Spare",
                                       "Private Const LIMIT = 10", "Private Const UNUSED_LIMIT = LIMIT * 2",
                                       "Private Declare Function GetTickCount Lib \"kernel32\" () As Long",
                                       "Private Declare Function Beep Lib \"kernel32\" (ByVal f As Long) As Long",
                                       "Sub Main()", "    mOrigin.x = Red + GetTickCount()", "End Sub"})},
                     {{"Start", "Colour", "live"},
                      {"Start", "Green", "live"},
                      {"Start", "Unused", "dead"},
                      {"Start", "Nothing1", "dead"},
                      {"Start", "Point", "live"},
                      {"Start", "mOrigin", "live"},
                      {"Start", "Spare", "dead-only-used-by-dead"},
                      {"Start", "mSpare", "dead"},
                      {"Start", "LIMIT", "dead-only-used-by-dead"},
                      {"Start", "UNUSED_LIMIT", "dead"},
                      {"Start", "GetTickCount", "live"},
                      {"Start", "Beep", "dead"}}},
        LivenessCase{"UserControlPlacedOnAForm",
                     {"Startup=\"frmMain\"", "Name=\"Shop\""},
                     {Form("frmMain", {"Shop.ctlTotal ctlTotal1"}, {}),
                      {"ctlTotal.ctl",
                       {"VERSION 5.00", "Begin VB.UserControl ctlTotal ", "End",
                        "Attribute VB_Name = \"ctlTotal\"", "Public Property Let Caption(s As String)",
                        "End Property", "Public Sub Refresh()", "End Sub"}}},
                     {{"ctlTotal", "", "live"}, {"ctlTotal", "Refresh", "dead"}}},
        // Another project's control of the same name is not this one.
        LivenessCase{"UserControlOfAnotherProjectOnAForm",
                     {"Startup=\"frmMain\"", "Name=\"Shop\""},
                     {Form("frmMain", {"Tools.ctlTotal ctlTotal1"}, {}),
                      {"ctlTotal.ctl",
                       {"VERSION 5.00", "Begin VB.UserControl ctlTotal ", "End",
                        "Attribute VB_Name = \"ctlTotal\"", "Public Sub Refresh()", "End Sub"}}},
                     {{"ctlTotal", "", "dead"}}}),
    [](const ::testing::TestParamInfo<LivenessCase>& info) { return info.param.name; });

TEST(Liveness, ADesignerPropertySetOnAUserControlUsesItsProperty) {
    model::ProjectModel model = testing::ModelOf(
        {"Startup=\"frmMain\"", "Name=\"Shop\""},
        {{"frmMain.frm",
          {"VERSION 5.00", "Begin VB.Form frmMain ", "   Begin Shop.ctlTotal ctlTotal1 ", "      Caption = \"Sum\"",
           "   End", "End", "Attribute VB_Name = \"frmMain\""}},
         {"ctlTotal.ctl",
          {"VERSION 5.00", "Begin VB.UserControl ctlTotal ", "End", "Attribute VB_Name = \"ctlTotal\"",
           "Public Property Let Caption(s As String)", "End Property"}}});
    const std::vector<Liveness> liveness = LivenessOf(model);
    EXPECT_EQ(liveness[model::testing::SymbolNamed(model, "ctlTotal", "Caption")], Liveness::Live);
}

TEST(Liveness, TheDeadCodeListLeavesOutWhatFollowsItsFormOrEnum) {
    model::ProjectModel model = testing::ModelOf(
        {"Startup=\"(None)\""}, {Form("frmOld", {"VB.Label lblOld"}, {"Private Enum Unused", "    Nothing1", "End Enum", "Sub Lost()", "End Sub"})});
    const std::vector<Liveness> liveness = LivenessOf(model);
    std::vector<std::string> listed;
    for (model::SymbolId id : DeadCode(model, liveness)) listed.push_back(model::testing::Describe(model, id));
    EXPECT_EQ(listed, (std::vector<std::string>{"frmOld", "frmOld.Unused", "frmOld.Lost"}));
}

}  // namespace
}  // namespace pellorin::analysis
