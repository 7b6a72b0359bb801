// Lines, procedures, cyclomatic complexity and nesting.
#include <gtest/gtest.h>

#include "analysis/AnalysisProject.h"
#include "analysis/Metrics.h"
#include "model/ModelProbe.h"

namespace pellorin::analysis {
namespace {

struct ComplexityCase {
    std::string name;
    std::vector<std::string> body;  // the lines of one Sub
    std::uint32_t complexity;
    std::uint32_t nesting;
};

std::ostream& operator<<(std::ostream& out, const ComplexityCase& c) { return out << c.name; }

class ComplexityTable : public ::testing::TestWithParam<ComplexityCase> {};

TEST_P(ComplexityTable, CountsDecisionsAndNesting) {
    const ComplexityCase& c = GetParam();
    testing::ProjectSource module = testing::Module("M", {"Sub P(a As Long, b As Long)"});
    module.lines.insert(module.lines.end(), c.body.begin(), c.body.end());
    module.lines.push_back("End Sub");
    module.lines.push_back("Sub After()");
    module.lines.push_back("End Sub");
    const model::ProjectModel model = testing::ModelOf({}, {module});
    const std::vector<ComplexityFigures> figures = ComplexityOf(model.files[0]);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].complexity, c.complexity);
    EXPECT_EQ(figures[0].nesting, c.nesting);
    EXPECT_EQ(figures[1].complexity, 1u) << "the next procedure starts afresh";
    EXPECT_EQ(figures[1].nesting, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, ComplexityTable,
    ::testing::Values(
        ComplexityCase{"StraightLine", {"    a = b + 1", "    Debug.Print a"}, 1, 0},
        ComplexityCase{"BlockIf", {"    If a > b Then", "        a = b", "    End If"}, 2, 1},
        ComplexityCase{"ElseIfAndElse", {"    If a > b Then", "    ElseIf a < b Then", "    Else", "    End If"}, 3, 1},
        ComplexityCase{"SingleLineIf", {"    If a > b Then a = b"}, 2, 1},
        ComplexityCase{"SingleLineIfWithElseIf", {"    If a > b Then a = b Else If a < b Then b = a"}, 3, 1},
        ComplexityCase{"EachCaseButCaseElse",
                       {"    Select Case a", "    Case 1, 2", "    Case 3 To 5", "    Case Is > 9", "    Case Else",
                        "    End Select"},
                       4, 1},
        ComplexityCase{"For", {"    For a = 1 To 10", "    Next a"}, 2, 1},
        ComplexityCase{"ForEach", {"    Dim v", "    For Each v In Forms", "    Next"}, 2, 1},
        ComplexityCase{"DoWhile", {"    Do While a < b", "        a = a + 1", "    Loop"}, 2, 1},
        ComplexityCase{"DoUntil", {"    Do Until a >= b", "    Loop"}, 2, 1},
        ComplexityCase{"LoopWhile", {"    Do", "        a = a + 1", "    Loop While a < b"}, 2, 1},
        ComplexityCase{"LoopUntil", {"    Do", "    Loop Until a >= b"}, 2, 1},
        ComplexityCase{"DoLoopWithoutCondition", {"    Do", "        Exit Do", "    Loop"}, 1, 1},
        ComplexityCase{"WhileWend", {"    While a < b", "        a = a + 1", "    Wend"}, 2, 1},
        ComplexityCase{"AndAndOrInConditions",
                       {"    If a > 0 And b > 0 Or a = b Then", "    End If", "    Do While a > 0 And b > 0", "    Loop",
                        "    While a Or b", "    Wend"},
                       8, 1},
        ComplexityCase{"AndOutsideAConditionIsNoDecision", {"    a = a And b Or 1", "    Call Q(a Or b)"}, 1, 0},
        ComplexityCase{"NestedLoops",
                       {"    For a = 1 To 3", "        For b = 1 To 3", "            If a = b Then Exit For",
                        "        Next b", "    Next a"},
                       4, 3},
        ComplexityCase{"NextClosingTwoLoops",
                       {"    For a = 1 To 3", "    For b = 1 To 3", "    Next b, a", "    If a Then", "    End If"}, 4, 2},
        ComplexityCase{"WordsThatOnlyLookLikeDecisions",
                       {"    Open \"x\" For Input As #1", "    Exit For", "    Select Case a", "    End Select",
                        "    ' If a Then For b", "    Debug.Print \"If a Then\""},
                       1, 1},
        ComplexityCase{"LoopAfterThenOfASingleLineIf", {"    If a Then For b = 1 To 2: a = b: Next"}, 3, 1},
        ComplexityCase{"ConditionalCompilationBranches",
                       {"#If Win32 Then", "    If a Then", "#Else", "    If b Then", "#End If", "    End If"}, 3, 2},
        ComplexityCase{"DecidedConditionalCompilationCountsOnlyWhatIsCompiled",
                       {"#If 1 Then", "    If a Then", "#Else", "    If b Then", "    If a Then", "#End If", "    End If"},
                       2, 1}),
    [](const ::testing::TestParamInfo<ComplexityCase>& info) { return info.param.name; });

TEST(Metrics, LinesOfFilesAndProceduresAndProjectTotals) {
    const model::ProjectModel model = testing::ModelOf(
        {}, {testing::Form("frmMain", {"VB.CommandButton cmdOK"},
                           {"Option Explicit", "' the form", "", "Private Sub cmdOK_Click() ' closes", "    If True Then Unload Me",
                            "", "End Sub", "Property Get Size() As Long", "End Property",
                            "Property Let Size(n As Long)", "    If n > 0 Then", "    ElseIf n < 0 Then", "    End If",
                            "End Property"}),
             testing::Module("M", {"Sub Go()", "End Sub"})});
    const ProjectMetrics metrics = MetricsOf(model);
    ASSERT_EQ(metrics.files.size(), 2u);
    const FileMetrics& form = metrics.files[0];
    EXPECT_EQ(form.lines.designer, 6u);
    EXPECT_EQ(form.lines.code, 11u);
    EXPECT_EQ(form.lines.comment, 1u);
    EXPECT_EQ(form.lines.blank, 2u);
    ASSERT_EQ(form.procedures.size(), 3u) << "a property's Get and Let are procedures of their own";
    EXPECT_EQ(form.procedures[0].lines.code, 3u);
    EXPECT_EQ(form.procedures[0].lines.blank, 1u);
    EXPECT_EQ(form.procedures[0].figures.complexity, 2u);
    EXPECT_EQ(form.complexity, 2u + 1u + 3u);

    EXPECT_EQ(metrics.procedures, 4u);
    EXPECT_EQ(metrics.lines.code, 11u + 2u);
    EXPECT_EQ(metrics.complexity, 2u + 1u + 3u + 1u);
    EXPECT_EQ(metrics.highestComplexity, 3u);
    EXPECT_EQ(metrics.mostComplex, model::testing::SymbolNamed(model, "frmMain", "Size"));
    EXPECT_EQ(metrics.deepestNesting, 1u);
    const ComplexityFigures size = metrics.bySymbol[model::testing::SymbolNamed(model, "frmMain", "Size")];
    EXPECT_EQ(size.complexity, 3u) << "the highest of its blocks";
    EXPECT_EQ(metrics.bySymbol[model::testing::SymbolNamed(model, "frmMain", "cmdOK")].complexity, 0u);
}

}  // namespace
}  // namespace pellorin::analysis
