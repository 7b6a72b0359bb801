// Which form shows, loads, unloads, creates or uses which, from which procedure.
#include <gtest/gtest.h>

#include "analysis/AnalysisProject.h"
#include "analysis/FormGraph.h"
#include "model/ModelProbe.h"

namespace pellorin::analysis {
namespace {

struct FormGraphCase {
    std::string name;
    std::string statement;  // in frmMain's cmdGo_Click
    std::vector<std::string> edges;
};

std::ostream& operator<<(std::ostream& out, const FormGraphCase& c) { return out << c.name; }

std::vector<std::string> EdgeTexts(const model::ProjectModel& model, const FormGraph& graph) {
    std::vector<std::string> out;
    for (const FormEdge& edge : graph.edges) {
        out.push_back(model::testing::Describe(model, edge.from) + " " + FormUseName(edge.use) + " " +
                      model::testing::Describe(model, edge.to) + " @" + model.files[edge.site.file].vbName + ":" +
                      std::to_string(edge.site.line));
    }
    return out;
}

class FormGraphTable : public ::testing::TestWithParam<FormGraphCase> {};

TEST_P(FormGraphTable, EachUseOfAFormIsAnEdge) {
    const FormGraphCase& c = GetParam();
    const model::ProjectModel model = testing::ModelOf(
        {"Startup=\"frmMain\""},
        {testing::Form("frmMain", {"VB.CommandButton cmdGo"}, {"Private Sub cmdGo_Click()", c.statement, "End Sub"}),
         testing::Form("frmEdit", {"VB.TextBox txtName"}, {"Public Sub Fill()", "End Sub"})});
    const FormGraph graph = FormGraphOf(model);
    EXPECT_EQ(EdgeTexts(model, graph), c.edges);
    EXPECT_EQ(graph.startup, model.files[0].symbol);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, FormGraphTable,
    ::testing::Values(
        FormGraphCase{"Show", "    frmEdit.Show vbModal", {"frmMain.cmdGo_Click show frmEdit @frmMain:8"}},
        FormGraphCase{"Load", "    Load frmEdit", {"frmMain.cmdGo_Click load frmEdit @frmMain:8"}},
        FormGraphCase{"Unload", "    Unload frmEdit", {"frmMain.cmdGo_Click unload frmEdit @frmMain:8"}},
        FormGraphCase{"New", "    Dim f As Form: Set f = New frmEdit", {"frmMain.cmdGo_Click new frmEdit @frmMain:8"}},
        FormGraphCase{"AsNew", "    Dim f As New frmEdit", {"frmMain.cmdGo_Click new frmEdit @frmMain:8"}},
        FormGraphCase{"PropertyIsAWeakerUse", "    frmEdit.Caption = \"Edit\"", {"frmMain.cmdGo_Click use frmEdit @frmMain:8"}},
        FormGraphCase{"ControlAndProcedure", "    frmEdit!txtName = \"\": frmEdit.Fill",
                      {"frmMain.cmdGo_Click use frmEdit @frmMain:8", "frmMain.cmdGo_Click use frmEdit @frmMain:8"}},
        FormGraphCase{"ItselfToo", "    frmMain.Show", {"frmMain.cmdGo_Click show frmMain @frmMain:8"}},
        FormGraphCase{"TypeIsNoEdge", "    Dim f As frmEdit", {}},
        FormGraphCase{"ShowThroughAVariable", "    Dim f As New frmEdit: f.Show",
                      {"frmMain.cmdGo_Click new frmEdit @frmMain:8", "frmMain.cmdGo_Click show frmEdit @frmMain:8"}},
        FormGraphCase{"LoadThroughAVariable", "    Dim f As frmEdit: Load f", {"frmMain.cmdGo_Click load frmEdit @frmMain:8"}},
        FormGraphCase{"OtherUseOfAVariableIsNoEdge", "    Dim f As frmEdit: Set f = Nothing", {}},
        FormGraphCase{"UnloadMeIsNoEdge", "    Unload Me", {}}),
    [](const ::testing::TestParamInfo<FormGraphCase>& info) { return info.param.name; });

TEST(FormGraph, SubMainStartsAndModuleLevelUsesComeFromTheFile) {
    const model::ProjectModel model = testing::ModelOf(
        {"Startup=\"Sub Main\""},
        {testing::Module("Start", {"Private mSplash As New frmSplash", "Sub Main()", "    frmSplash.Show", "End Sub"}),
         testing::Form("frmSplash", {}, {})});
    const FormGraph graph = FormGraphOf(model);
    EXPECT_EQ(graph.startup, model::testing::SymbolNamed(model, "Start", "Main"));
    EXPECT_EQ(EdgeTexts(model, graph),
              (std::vector<std::string>{"Start new frmSplash @Start:2", "Start.Main show frmSplash @Start:4"}));
}

}  // namespace
}  // namespace pellorin::analysis
