// The analysis as a build without Graphviz has it: the graphs are left out and say so, and
// everything else is there.
#include <gtest/gtest.h>

#include "analysis/AnalysisProject.h"
#include "analysis/Drawing.h"
#include "analysis/GraphDrawings.h"
#include "analysis/ProjectAnalysis.h"

namespace pellorin::analysis {
namespace {

TEST(WithoutGraphviz, GraphsAreLeftOutWithAReason) {
    EXPECT_FALSE(CanDrawGraphs());
    const model::ProjectModel model = testing::ModelOf(
        {"Startup=\"frmMain\""}, {testing::Form("frmMain", {}, {"Private Sub Form_Load()", "    frmAbout.Show", "End Sub"}),
                                  testing::Form("frmAbout", {}, {})});
    const ProjectAnalysis analysis = AnalyseProject(model);
    const Drawing drawing = FormGraphDrawing(model, analysis.formGraph, {});
    EXPECT_EQ(drawing.edges.size(), 2u);
    const DrawnSvg svg = DrawSvg(drawing);
    EXPECT_FALSE(svg.drawn);
    EXPECT_TRUE(svg.svg.empty());
    EXPECT_EQ(svg.reason, "Graphviz was not found when Pellorin was built");
    EXPECT_EQ(analysis.liveness[model.files[1].symbol], Liveness::Live);
}

}  // namespace
}  // namespace pellorin::analysis
