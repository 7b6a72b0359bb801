// The analysis added to xref.json: new fields beside the existing ones.
#include <gtest/gtest.h>

#include "analysis/AnalysisProject.h"
#include "analysis/XrefAnalysis.h"
#include "model/ModelProbe.h"

namespace pellorin::analysis {
namespace {

class XrefAnalysisTest : public ::testing::Test {
protected:
    const model::ProjectModel model = testing::ModelOf(
        {"Startup=\"frmMain\""},
        {testing::Form("frmMain", {"VB.CommandButton cmdGo"},
                       {"' opens the editor", "Private Sub cmdGo_Click()", "    If True Then frmEdit.Show", "End Sub"}),
         testing::Form("frmEdit", {}, {"", "Sub Unused()", "End Sub"})});
    const ProjectAnalysis analysis = AnalyseProject(model);
};

TEST_F(XrefAnalysisTest, FieldsAreAddedAndTheOthersKept) {
    nlohmann::json xref = {{"generator", "test"},
                           {"files", nlohmann::json::array({{{"id", 1}, {"path", "frmEdit.frm"}}, {{"id", 0}, {"path", "frmMain.frm"}}})},
                           {"symbols", nlohmann::json::array()},
                           {"references", nlohmann::json::array()}};
    for (std::size_t n = 0; n < model.symbols.size(); ++n) xref["symbols"].push_back({{"id", n}, {"name", model.symbols[n].name}});
    AddAnalysis(analysis, xref);

    EXPECT_EQ(xref["generator"], "test");
    EXPECT_EQ(xref["files"].size(), 2u);
    EXPECT_EQ(xref["files"][0]["path"], "frmEdit.frm");
    EXPECT_EQ(xref["files"][0]["metrics"], (nlohmann::json{{"code", 2}, {"comment", 0}, {"blank", 1}, {"procedures", 1}}));
    EXPECT_EQ(xref["files"][1]["metrics"], (nlohmann::json{{"code", 3}, {"comment", 1}, {"blank", 0}, {"procedures", 1}}));

    const auto click = model::testing::SymbolNamed(model, "frmMain", "cmdGo_Click");
    const auto unused = model::testing::SymbolNamed(model, "frmEdit", "Unused");
    const auto button = model::testing::SymbolNamed(model, "frmMain", "cmdGo");
    EXPECT_EQ(xref["symbols"][click], (nlohmann::json{{"id", click}, {"name", "cmdGo_Click"}, {"liveness", "live"},
                                                      {"complexity", 2}, {"nesting", 1}}));
    EXPECT_EQ(xref["symbols"][unused]["liveness"], "dead");
    EXPECT_EQ(xref["symbols"][unused]["complexity"], 1);
    EXPECT_EQ(xref["symbols"][button], (nlohmann::json{{"id", button}, {"name", "cmdGo"}, {"liveness", "live"}}));

    EXPECT_EQ(xref["formGraph"], (nlohmann::json::array({{{"from", click},
                                                          {"to", model.files[1].symbol},
                                                          {"kind", "show"},
                                                          {"file", 0},
                                                          {"line", 9}}})));
}

TEST_F(XrefAnalysisTest, MissingEntriesAreMadeWithTheirIds) {
    nlohmann::json xref = nlohmann::json::object();
    AddAnalysis(analysis, xref);
    ASSERT_EQ(xref["files"].size(), model.files.size());
    ASSERT_EQ(xref["symbols"].size(), model.symbols.size());
    EXPECT_EQ(xref["files"][1]["id"], 1);
    EXPECT_EQ(xref["symbols"][3]["id"], 3);
    EXPECT_TRUE(xref["symbols"][3].contains("liveness"));
}

}  // namespace
}  // namespace pellorin::analysis
