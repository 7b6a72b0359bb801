// Callers and callees with the uses that make them, and which files use which.
#include <gtest/gtest.h>

#include "analysis/AnalysisProject.h"
#include "analysis/CallGraph.h"
#include "analysis/FileUses.h"
#include "model/ModelProbe.h"

namespace pellorin::analysis {
namespace {

using model::testing::Describe;

// "Caller -> Callee @line,line" for each edge.
std::vector<std::string> EdgeTexts(const model::ProjectModel& model, const std::vector<const CallEdge*>& edges) {
    std::vector<std::string> out;
    for (const CallEdge* edge : edges) {
        std::string text = Describe(model, edge->caller) + " -> " + Describe(model, edge->callee) + " @";
        for (const UseSite& site : edge->sites) text += std::to_string(site.line) + (&site == &edge->sites.back() ? "" : ",");
        out.push_back(text);
    }
    return out;
}

class CallGraphTest : public ::testing::Test {
protected:
    // Lines count from 1 at "Attribute VB_Name".
    const model::ProjectModel model = testing::ModelOf(
        {}, {testing::Module("Orders", {"Private Declare Function GetTickCount Lib \"kernel32\" () As Long",  // 2
                                        "Public Event Ignored()",                                             // 3
                                        "Public Function Total(n As Long) As Long",                           // 4
                                        "    Total = Tax(n) + Tax(n + 1)",                                    // 5
                                        "    If n > 0 Then Total = Total(n - 1)",                             // 6
                                        "End Function",                                                       // 7
                                        "Function Tax(n As Long) As Long",                                    // 8
                                        "    Tax = GetTickCount",                                             // 9
                                        "    Log",                                                            // 10
                                        "End Function",                                                       // 11
                                        "Sub Log()",                                                          // 12
                                        "    Call Total(1)",                                                  // 13
                                        "End Sub"}),                                                          // 14
             testing::Module("Report", {"Sub Print1()", "    Debug.Print Total(2), AddressOf Log", "End Sub"})});
    const CallGraph graph = CallGraph::Build(model);
    model::SymbolId Named(const char* file, const char* name) const { return model::testing::SymbolNamed(model, file, name); }
};

TEST_F(CallGraphTest, CalleesAndCallersWithTheirUses) {
    EXPECT_EQ(EdgeTexts(model, graph.Callees(Named("Orders", "Total"))),
              (std::vector<std::string>{"Orders.Total -> Orders.Total @6", "Orders.Total -> Orders.Tax @5,5"}));
    EXPECT_EQ(EdgeTexts(model, graph.Callees(Named("Orders", "Tax"))),
              (std::vector<std::string>{"Orders.Tax -> Orders.GetTickCount @9", "Orders.Tax -> Orders.Log @10"}));
    EXPECT_EQ(EdgeTexts(model, graph.Callers(Named("Orders", "Total"))),
              (std::vector<std::string>{"Orders.Total -> Orders.Total @6", "Orders.Log -> Orders.Total @13",
                                        "Report.Print1 -> Orders.Total @3"}));
    EXPECT_EQ(EdgeTexts(model, graph.Callers(Named("Report", "Print1"))), (std::vector<std::string>{}));
    EXPECT_TRUE(graph.Callees(model::kNoSymbol).empty());
}

TEST(CallGraph, FollowsMethodCallsThroughTypedVariablesAndLeavesReturnValuesOut) {
    const model::ProjectModel model = testing::ModelOf(
        {}, {testing::Class("clsLayer", {"Public Function Width() As Long",  // 2
                                         "    Width = 1",                    // 3
                                         "    Width = Width + 1",            // 4
                                         "End Function"}),
             testing::Module("Saving", {"Sub SaveLayer(ByVal srcLayer As clsLayer)",  // 2
                                        "    Debug.Print srcLayer.Width",            // 3
                                        "End Sub"})});
    const CallGraph graph = CallGraph::Build(model);
    EXPECT_EQ(EdgeTexts(model, graph.Callers(model::testing::SymbolNamed(model, "clsLayer", "Width"))),
              (std::vector<std::string>{"Saving.SaveLayer -> clsLayer.Width @3"}));
}

TEST_F(CallGraphTest, AnEdgeKnowsTheFileOfItsUses) {
    const auto callers = graph.Callers(Named("Orders", "Log"));
    ASSERT_EQ(callers.size(), 2u);
    EXPECT_EQ(callers[1]->sites.front(), (UseSite{1, 3, 37}));
}

TEST_F(CallGraphTest, FilesUsingEachOther) {
    std::vector<std::string> uses;
    for (const FileUse& use : FileUsesOf(model)) {
        uses.push_back(model.files[use.from].vbName + " -> " + model.files[use.to].vbName + " x" + std::to_string(use.uses) +
                       " @" + std::to_string(use.first.line));
    }
    EXPECT_EQ(uses, (std::vector<std::string>{"Report -> Orders x2 @3"}));
}

// "A <- B": each file with the files that use it, or "A -> B" with those it uses, from the index.
std::vector<std::string> IndexTexts(const model::ProjectModel& model, const std::vector<FileUse>& uses,
                                    const FileUseIndex& index) {
    std::vector<std::string> out;
    for (model::FileId file = 0; file < model.files.size(); ++file) {
        for (const FileUse& use : index.Uses(uses, file)) {
            EXPECT_EQ(use.from, file);
            out.push_back(model.files[file].vbName + " -> " + model.files[use.to].vbName);
        }
        for (const FileUse* use : index.UsedBy(uses, file)) {
            EXPECT_EQ(use->to, file);
            out.push_back(model.files[file].vbName + " <- " + model.files[use->from].vbName);
        }
    }
    return out;
}

TEST(FileUseIndexTest, FindsEachFilesUsesBothWaysInFileOrder) {
    const model::ProjectModel model = testing::ModelOf(
        {}, {testing::Module("A", {"Sub InA()", "    InC", "    InB", "End Sub"}),
             testing::Module("B", {"Sub InB()", "    InC", "End Sub"}),
             testing::Module("C", {"Sub InC()", "    InA", "End Sub"}),
             testing::Module("D", {"Sub Alone()", "End Sub"})});
    const std::vector<FileUse> uses = FileUsesOf(model);
    const FileUseIndex index(uses, model.files.size());
    EXPECT_EQ(IndexTexts(model, uses, index), (std::vector<std::string>{"A -> B", "A -> C", "A <- C", "B -> C", "B <- A",
                                                                        "C -> A", "C <- A", "C <- B"}));
    EXPECT_TRUE(index.Uses(uses, 99).empty());
    EXPECT_TRUE(index.UsedBy(uses, 99).empty());
    EXPECT_TRUE(FileUseIndex().UsedBy(uses, 0).empty());
}

}  // namespace
}  // namespace pellorin::analysis
