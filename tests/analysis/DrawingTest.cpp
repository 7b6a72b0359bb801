// The graphs as Graphviz draws them: the same bytes every time, escaped text and links, and the
// nodes and edges of the form graph and the file graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>

#include "analysis/AnalysisProject.h"
#include "analysis/Drawing.h"
#include "analysis/DrawingPool.h"
#include "analysis/GraphDrawings.h"
#include "model/ModelProbe.h"
#include "model/TextDecoding.h"

namespace pellorin::analysis {
namespace {

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CanDrawGraphs()) GTEST_SKIP() << "this build has no Graphviz";
    }
};

Drawing OddDrawing() {
    Drawing drawing;
    drawing.id = "odd";
    drawing.nodes.push_back({"frm<A> & \"B\" \\N \xC3\xA9", "forms/a b&c\"<'\\.html", "", NodeLook::Form, ""});
    drawing.nodes.push_back({"Plain", "plain.html", "a tip\nwith a line", NodeLook::Module, ""});
    drawing.edges.push_back({0, 1, "code.html#L3", "show Plain", EdgeLook::Show, ""});
    return drawing;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(DrawingTest, TheSameDrawingGivesTheSameBytes) {
    const DrawnSvg first = DrawSvg(OddDrawing());
    ASSERT_TRUE(first.drawn) << first.reason;
    EXPECT_EQ(DrawSvg(OddDrawing()).svg, first.svg);
    EXPECT_TRUE(first.svg.starts_with("<svg ")) << first.svg.substr(0, 80);
    EXPECT_EQ(first.svg.find("<?xml"), std::string::npos);
    EXPECT_EQ(first.svg.find("<!--"), std::string::npos) << "comments name the Graphviz version";
    EXPECT_EQ(first.svg.find("graphviz version"), std::string::npos);
}

TEST_F(DrawingTest, DrawingsSideBySideOnThreadsAreTheSame) {
    const std::string expected = DrawSvg(OddDrawing()).svg;
    std::vector<std::string> drawn(4);
    std::vector<std::thread> threads;
    for (std::string& svg : drawn) threads.emplace_back([&svg] { svg = DrawSvg(OddDrawing()).svg; });
    for (std::thread& thread : threads) thread.join();
    for (const std::string& svg : drawn) EXPECT_EQ(svg, expected);
}

// Dense drawings of nodes each reaching every other, one too big to draw, and one of odd text.
std::vector<Drawing> ManyDrawings() {
    std::vector<Drawing> drawings;
    for (const std::size_t nodes : {12, 20, 24, 6, 16}) {
        Drawing& drawing = drawings.emplace_back();
        drawing.id = "d" + std::to_string(nodes);
        drawing.leftToRight = nodes == 6;
        for (std::size_t n = 0; n < nodes; ++n) {
            drawing.nodes.push_back({"n" + std::to_string(n), "", "", NodeLook::Form, n % 2 == 0 ? "forms" : ""});
        }
        for (std::size_t from = 0; from < nodes; ++from) {
            for (std::size_t to = 0; to < nodes; ++to) {
                if (from != to) drawing.edges.push_back({from, to, "#L" + std::to_string(to), "", EdgeLook::Show, "", to});
            }
        }
    }
    drawings.push_back(OddDrawing());
    drawings.back().nodes.push_back({"\xff\xfe not UTF-8", "", "", NodeLook::Start, "x"});
    drawings.back().edges.push_back({2, 0, "", "", EdgeLook::Unload, "label", 3});
    return drawings;
}

TEST_F(DrawingTest, DrawingsLaidOutByChildProcessesAreTheSameAsInThisOne) {
    const std::vector<Drawing> drawings = ManyDrawings();
    const DrawingProcesses processes(3);
    ASSERT_EQ(processes.Size(), 3u);
    for (int round = 0; round < 2; ++round) {
        const std::vector<DrawnSvg> svgs = processes.DrawAll(drawings);
        ASSERT_EQ(svgs.size(), drawings.size());
        for (std::size_t n = 0; n < drawings.size(); ++n) {
            const DrawnSvg alone = DrawSvg(drawings[n]);
            EXPECT_EQ(svgs[n].drawn, alone.drawn) << drawings[n].id;
            EXPECT_EQ(svgs[n].reason, alone.reason) << drawings[n].id;
            EXPECT_EQ(svgs[n].svg, alone.svg) << drawings[n].id;
        }
    }
    EXPECT_EQ(DrawingProcesses(1).Size(), 0u);
}

TEST_F(DrawingTest, ADrawingAndItsSvgCrossToAChildAndBackWhole) {
    for (const Drawing& drawing : ManyDrawings()) {
        const DrawnSvg alone = DrawSvg(drawing);
        const DrawnSvg crossed = DrawnSvgOfBytes(DrawnSvgBytes(DrawSvg(DrawingOfBytes(DrawingBytes(drawing)))));
        EXPECT_EQ(crossed.drawn, alone.drawn) << drawing.id;
        EXPECT_EQ(crossed.reason, alone.reason) << drawing.id;
        EXPECT_EQ(crossed.svg, alone.svg) << drawing.id;
    }
    EXPECT_THROW(DrawingOfBytes("not a drawing"), std::exception);
}

TEST_F(DrawingTest, TextAndLinksAreEscaped) {
    const std::string svg = DrawSvg(OddDrawing()).svg;
    EXPECT_NE(svg.find(">frm&lt;A&gt; &amp; &quot;B&quot; \\N \xC3\xA9</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("xlink:href=\"forms/a%20b&amp;c%22%3C%27%5C.html\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("xlink:href=\"code.html#L3\""), std::string::npos);
    EXPECT_NE(svg.find("xlink:title=\"a tip with a line\""), std::string::npos);
    EXPECT_EQ(svg.find("\"B\""), std::string::npos);
    // Every "<" opens a tag, every "&" an entity.
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        const char next = svg[at + 1];
        EXPECT_TRUE(next == '/' || (next >= 'a' && next <= 'z')) << svg.substr(at, 20);
    }
    for (std::size_t at = svg.find('&'); at != std::string::npos; at = svg.find('&', at + 1)) {
        const std::size_t end = svg.find(';', at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LT(end - at, 8u) << svg.substr(at, 20);
    }
}

// Graphviz reads \G, \N, \E ... in labels and tooltips as the graph's, node's or edge's name:
// names that hold them show them as they are.
TEST_F(DrawingTest, GraphvizEscapesInNamesShowAsWritten) {
    const std::string odd = "\\G\\E\\N\\T\\H\\L\\n\\l\\r\\\\ end\\";
    Drawing drawing;
    drawing.id = "escapes";
    drawing.nodes.push_back({odd, "a.html", "", NodeLook::Form, ""});
    drawing.nodes.push_back({"Plain", "b.html", odd + " tip", NodeLook::Module, ""});
    drawing.edges.push_back({0, 1, "c.html", odd + " edge", EdgeLook::Show, ""});
    const DrawnSvg drawn = DrawSvg(drawing);
    ASSERT_TRUE(drawn.drawn) << drawn.reason;
    EXPECT_EQ(Count(drawn.svg, ">" + odd + "</text>"), 1u) << drawn.svg;
    for (const std::string& tip : {odd, odd + " tip", odd + " edge"}) {
        EXPECT_EQ(Count(drawn.svg, "xlink:title=\"" + tip + "\""), 1u) << tip << "\n" << drawn.svg;
    }
    EXPECT_EQ(drawn.svg.find("escapes"), drawn.svg.find("id=\"escapes\"") + 4) << "the graph's name nowhere else";
}

TEST_F(DrawingTest, ElementsCarryTheDrawingsIdsAndClasses) {
    const std::string svg = DrawSvg(OddDrawing()).svg;
    EXPECT_NE(svg.find("<g id=\"odd\" class=\"graph\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("id=\"odd_n0\" class=\"node form\""), std::string::npos);
    EXPECT_NE(svg.find("id=\"odd_n1\" class=\"node module\""), std::string::npos);
    EXPECT_NE(svg.find("id=\"odd_e0\" class=\"edge show\""), std::string::npos);
}

// Start, two forms in forms\, a module in modules\ and one beside the project file.
Drawing FoldersDrawing() {
    Drawing drawing;
    drawing.id = "g";
    drawing.nodes.push_back({"Start", "", "", NodeLook::Start, ""});
    drawing.nodes.push_back({"frmA", "a.html", "", NodeLook::Form, "forms"});
    drawing.nodes.push_back({"frmB", "b.html", "", NodeLook::Form, "forms"});
    drawing.nodes.push_back({"modX", "x.html", "", NodeLook::Module, "modules"});
    drawing.nodes.push_back({"Top", "top.html", "", NodeLook::Module, ""});
    drawing.edges.push_back({0, 1, "", "starts", EdgeLook::Start, ""});
    drawing.edges.push_back({3, 1, "x.html#L1", "x shows a", EdgeLook::Show, ""});
    drawing.edges.push_back({3, 2, "x.html#L2", "x shows b", EdgeLook::Show, ""});
    drawing.edges.push_back({3, 2, "x.html#L3", "x loads b", EdgeLook::Load, ""});
    drawing.edges.push_back({1, 2, "a.html#L4", "a shows b", EdgeLook::Show, ""});
    drawing.edges.push_back({4, 3, "top.html#L5", "top uses x", EdgeLook::Use, ""});
    return drawing;
}

std::vector<std::string> Described(const Drawing& drawing) {
    std::vector<std::string> lines;
    for (const DrawnNode& node : drawing.nodes) lines.push_back(node.label + " " + node.href + " [" + node.folder + "]");
    for (const DrawnEdge& edge : drawing.edges) {
        lines.push_back(drawing.nodes[edge.from].label + ">" + drawing.nodes[edge.to].label + " " + EdgeLookName(edge.look) +
                        " " + edge.label + " " + edge.href);
    }
    return lines;
}

TEST(GraphDrawings, ABigDrawingByFolderMergesEdgesOfAKindWithACountAndItsFoldersKeepTheirOwn) {
    const Drawing whole = FoldersDrawing();
    EXPECT_EQ(FoldersOf(whole), (std::vector<std::string>{"forms", "modules"}));
    const Drawing top = FolderDrawing(whole, [](const std::string& folder) { return "#f-" + folder; });
    EXPECT_EQ(Described(top), (std::vector<std::string>{
                                  "Start  []", "forms #f-forms []", "modules #f-modules []", "Top top.html []",
                                  "Start>forms start  ", "modules>forms show 2 x.html#L1",
                                  "modules>forms load  x.html#L3", "Top>modules use  top.html#L5"}));
    EXPECT_EQ(top.nodes[1].tooltip, "forms: 2 files");
    EXPECT_EQ(top.edges[1].tooltip, "modules to forms: 2 edges (show)");
    EXPECT_EQ(Described(FolderPart(whole, "forms", "g-forms")),
              (std::vector<std::string>{"frmA a.html []", "frmB b.html []", "frmA>frmB show  a.html#L4"}));
}

// Graphs too big to draw whole, of one folder: every node of each among a part's own, every part
// drawable, and every edge in the part of each of its ends and, between parts, in the top drawing.
struct BigGraph {
    const char* name;
    std::size_t nodes;
    bool (*linked)(std::size_t from, std::size_t to);
    bool othersAsOne = false;  // too many parts for a node each in a part: one stands for them all
};

class PartsOfBigGraphs : public ::testing::TestWithParam<BigGraph> {};

TEST_P(PartsOfBigGraphs, HoldEveryNodeAndEdgeAndEachDraws) {
    Drawing whole;
    whole.id = "big";
    for (std::size_t n = 0; n < GetParam().nodes; ++n) whole.nodes.push_back({"n" + std::to_string(n), "", "", NodeLook::Form, ""});
    for (std::size_t from = 0; from < GetParam().nodes; ++from) {
        for (std::size_t to = 0; to < GetParam().nodes; ++to) {
            if (from != to && GetParam().linked(from, to)) {
                whole.edges.push_back({from, to, "", "", to % 3 == 0 ? EdgeLook::Load : EdgeLook::Show, ""});
            }
        }
    }
    const DrawingParts parts = PartsOf(whole, {[](std::size_t p) { return "Part " + std::to_string(p + 1); },
                                               [](std::size_t p) { return "#p" + std::to_string(p + 1); },
                                               [](std::size_t p) { return "big-p" + std::to_string(p + 1); }});
    ASSERT_EQ(parts.top.nodes.size(), parts.parts.size());
    ASSERT_GE(parts.parts.size(), 2u);
    std::map<std::string, std::size_t> partOf;  // by label, of the whole's nodes
    for (std::size_t p = 0; p < parts.parts.size(); ++p) {
        const Drawing& part = parts.parts[p];
        EXPECT_EQ(part.id, "big-p" + std::to_string(p + 1));
        EXPECT_LE(part.edges.size(), kMostDrawnEdges) << part.id;
        EXPECT_EQ(parts.top.nodes[p].href, "#p" + std::to_string(p + 1));
        for (const DrawnNode& node : part.nodes) {
            if (node.label.starts_with("n")) {
                EXPECT_TRUE(partOf.emplace(node.label, p).second) << node.label << " twice";
            }
        }
    }
    ASSERT_EQ(partOf.size(), whole.nodes.size());
    std::vector<std::size_t> touching(parts.parts.size());
    std::size_t between = 0;
    for (const DrawnEdge& edge : whole.edges) {
        const std::size_t from = partOf["n" + std::to_string(edge.from)];
        const std::size_t to = partOf["n" + std::to_string(edge.to)];
        ++touching[from];
        if (to != from) ++touching[to], ++between;
    }
    const auto counted = [](const Drawing& drawing) {
        std::size_t count = 0;
        for (const DrawnEdge& edge : drawing.edges) count += edge.count;
        return count;
    };
    std::size_t others = 0;
    for (std::size_t p = 0; p < parts.parts.size(); ++p) {
        EXPECT_EQ(counted(parts.parts[p]), touching[p]) << p;
        for (const DrawnNode& node : parts.parts[p].nodes) {
            if (node.label.starts_with("n")) continue;
            EXPECT_TRUE(node.href.starts_with("#p") || node.label == "Other parts") << node.label;
            others += node.label == "Other parts";
        }
    }
    EXPECT_EQ(counted(parts.top), between);
    EXPECT_EQ(others != 0, GetParam().othersAsOne);
}

INSTANTIATE_TEST_SUITE_P(
    GraphDrawings, PartsOfBigGraphs,
    ::testing::Values(BigGraph{"SixtyFormsEachShowingEveryOther", 61, [](std::size_t, std::size_t) { return true; }},
                      BigGraph{"AHundredAndThirtyEachShowingEveryOther", 130, [](std::size_t, std::size_t) { return true; }, true},
                      BigGraph{"OneModuleUsedByTwoThousand", 2000, [](std::size_t from, std::size_t to) { return to == 0 && from != 0; }},
                      BigGraph{"AChainOfAThousand", 1000, [](std::size_t from, std::size_t to) { return to == from + 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, FoldersAreDrawnAsClustersAndMergedEdgesWithTheirCount) {
    const DrawnSvg whole = DrawSvg(FoldersDrawing());
    ASSERT_TRUE(whole.drawn) << whole.reason;
    EXPECT_EQ(Count(whole.svg, "class=\"cluster folder\""), 2u);
    EXPECT_NE(whole.svg.find(">forms</text>"), std::string::npos);
    const DrawnSvg top = DrawSvg(FolderDrawing(FoldersDrawing(), [](const std::string& f) { return "#f-" + f; }));
    ASSERT_TRUE(top.drawn) << top.reason;
    EXPECT_NE(top.svg.find(">2</text>"), std::string::npos);
    EXPECT_NE(top.svg.find("xlink:href=\"#f-forms\""), std::string::npos);
}

TEST_F(DrawingTest, ADrawingTooBigToReadIsLeftOutWithAReason) {
    Drawing drawing;
    drawing.id = "big";
    for (int n = 0; n < 30; ++n) drawing.nodes.push_back({"n" + std::to_string(n), "", "", NodeLook::Module, ""});
    for (std::size_t from = 0; from < 30; ++from) {
        for (std::size_t to = 0; to < 30; ++to) {
            if (from != to) drawing.edges.push_back({from, to, "", "", EdgeLook::Dependency, ""});
        }
    }
    const DrawnSvg svg = DrawSvg(drawing);
    EXPECT_FALSE(svg.drawn);
    EXPECT_EQ(svg.reason, "870 edges are too many to draw legibly");
}

// The width and height the SVG asks for, in points.
std::pair<double, double> SizeOf(const std::string& svg) {
    const auto number = [&svg](const std::string& name) {
        const std::size_t at = svg.find(name + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(svg.substr(at + name.size() + 2));
    };
    return {number("width"), number("height")};
}

// A start form that shows 60 forms, 60 files that each use one module and nothing else, and 60
// files that use nothing and nothing uses, in two folders: laid out as one rank, each would be a
// strip of thousands of points.
enum class Leaves { Below, Above, None };

struct WideRank {
    const char* name;
    bool leftToRight;
    Leaves leaves;
};

class WideRanks : public DrawingTest, public ::testing::WithParamInterface<WideRank> {};

TEST_P(WideRanks, AreWrappedToFitAScreen) {
    Drawing drawing;
    drawing.id = "wide";
    drawing.leftToRight = GetParam().leftToRight;
    const Leaves leaves = GetParam().leaves;
    if (leaves != Leaves::None) drawing.nodes.push_back({"frmStart", "", "", NodeLook::Form, ""});
    for (std::size_t n = 0; n < 60; ++n) {
        drawing.nodes.push_back({"frmForm" + std::to_string(n), "", "", NodeLook::Form, n < 40 ? "forms" : "other"});
        const std::size_t leaf = drawing.nodes.size() - 1;
        if (leaves == Leaves::Below) drawing.edges.push_back({0, leaf, "", "", EdgeLook::Show, ""});
        if (leaves == Leaves::Above) drawing.edges.push_back({leaf, 0, "", "", EdgeLook::Dependency, ""});
    }
    const DrawnSvg drawn = DrawSvg(drawing);
    ASSERT_TRUE(drawn.drawn) << drawn.reason;
    const auto [width, height] = SizeOf(drawn.svg);
    EXPECT_LT(width, 3 * height) << width << " x " << height;
    EXPECT_LT(height, 3 * width) << width << " x " << height;
    EXPECT_EQ(Count(drawn.svg, "id=\"wide_n"), drawing.nodes.size());
    EXPECT_EQ(Count(drawn.svg, "id=\"wide_e"), drawing.edges.size());
    // An arrow at each leaf below; above, a trunk carries a row of edges to the one arrow where it
    // reaches the module, and none points at a junction.
    const std::size_t arrows = Count(drawn.svg, "<polygon fill=\"black\"");
    if (leaves == Leaves::Below) {
        EXPECT_EQ(arrows, drawing.edges.size());
    } else if (leaves == Leaves::Above) {
        EXPECT_TRUE(arrows > 2 && arrows < drawing.edges.size() / 2) << arrows;
    }
}

INSTANTIATE_TEST_SUITE_P(DrawingTest, WideRanks,
                         ::testing::Values(WideRank{"LeavesBelowAForm", false, Leaves::Below},
                                           WideRank{"LeavesBelowLeftToRight", true, Leaves::Below},
                                           WideRank{"LeavesAboveAModule", false, Leaves::Above},
                                           WideRank{"LeavesAboveLeftToRight", true, Leaves::Above},
                                           WideRank{"NodesWithoutEdges", false, Leaves::None},
                                           WideRank{"NodesWithoutEdgesLeftToRight", true, Leaves::None}),
                         [](const auto& info) { return std::string(info.param.name); });

// 20 forms of two folders each reaching every other: ranked, a strip thousands of points wide.
TEST_F(DrawingTest, NodesThatNearlyAllReachEachOtherAreSetOnACircleThatFitsAScreen) {
    Drawing drawing;
    drawing.id = "dense";
    for (std::size_t n = 0; n < 20; ++n) {
        drawing.nodes.push_back({"frmForm" + std::to_string(n), "f.html", "", NodeLook::Form, n < 10 ? "forms" : "other"});
    }
    for (std::size_t from = 0; from < 20; ++from) {
        for (std::size_t to = 0; to < 20; ++to) {
            if (from != to) drawing.edges.push_back({from, to, "", "", EdgeLook::Show, ""});
        }
    }
    const DrawnSvg drawn = DrawSvg(drawing);
    ASSERT_TRUE(drawn.drawn) << drawn.reason;
    const auto [width, height] = SizeOf(drawn.svg);
    EXPECT_LT(width, 1000) << width << " x " << height;
    EXPECT_LT(height, 1000) << width << " x " << height;
    EXPECT_LT(width, 1.3 * height);
    EXPECT_LT(height, 1.3 * width);
    EXPECT_EQ(Count(drawn.svg, "id=\"dense_n"), drawing.nodes.size());
    EXPECT_EQ(Count(drawn.svg, "id=\"dense_e"), drawing.edges.size());
    EXPECT_EQ(Count(drawn.svg, "class=\"cluster"), 0u) << "a folder's box would span the circle";
    // Every name over the lines: the nodes come after the edges.
    EXPECT_GT(drawn.svg.find("id=\"dense_n0\""), drawn.svg.rfind("id=\"dense_e"));
}

const model::ProjectModel& Project() {
    static const model::ProjectModel model = testing::ModelOf(
        {"Startup=\"Sub Main\""},
        {testing::Module("Start", {"Sub Main()", "    frmMain.Show", "End Sub"}),
         testing::Form("frmMain", {}, {"Private Sub Form_Load()", "    Load frmEdit", "    frmEdit.Show", "    frmEdit.Show",
                                      "    frmMain.Caption = \"x\"", "    Unload frmEdit", "End Sub"}),
         testing::Form("frmEdit", {}, {}), testing::Form("frmUnused", {}, {})});
    return model;
}

DrawingLinks Links() {
    return {[](model::SymbolId file) { return "page" + std::to_string(file) + ".html"; },
            [](const UseSite& site) { return "code" + std::to_string(site.file) + ".html#L" + std::to_string(site.line); }};
}

TEST(GraphDrawings, TheFormGraphStartsAtStartAndMergesEdges) {
    const model::ProjectModel& model = Project();
    const Drawing drawing = FormGraphDrawing(model, FormGraphOf(model), Links());
    std::vector<std::string> nodes;
    for (const DrawnNode& node : drawing.nodes) nodes.push_back(node.label + " " + NodeLookName(node.look) + " " + node.href);
    EXPECT_EQ(nodes, (std::vector<std::string>{"Start start ", "Start module page0.html", "frmMain form page2.html",
                                               "frmEdit form page4.html", "frmUnused form page5.html"}));
    std::vector<std::string> edges;
    for (const DrawnEdge& edge : drawing.edges) {
        edges.push_back(std::to_string(edge.from) + "->" + std::to_string(edge.to) + " " + EdgeLookName(edge.look) + " " +
                        edge.href + " " + edge.tooltip);
    }
    EXPECT_EQ(edges, (std::vector<std::string>{"0->1 start code0.html#L2 Starts with Start.Main",
                                               "1->2 show code0.html#L3 Start to frmMain: show (1)",
                                               "2->3 show code1.html#L7 frmMain to frmEdit: show (2), load (1), unload (1)"}));
}

TEST(GraphDrawings, TheFileGraphHasEveryFile) {
    const model::ProjectModel& model = Project();
    const Drawing drawing = DependencyDrawing(model, FileUsesOf(model), Links());
    EXPECT_EQ(drawing.nodes.size(), 4u);
    ASSERT_EQ(drawing.edges.size(), 2u);
    EXPECT_EQ(drawing.edges[0].tooltip, "Start uses frmMain (1 use)");
    EXPECT_EQ(drawing.edges[1].tooltip, "frmMain uses frmEdit (4 uses)");
    EXPECT_EQ(drawing.edges[1].href, "code1.html#L6");
}

// A file named in the project's code page is named in UTF-8, which is all Graphviz reads.
TEST(GraphDrawings, FilesNamedInTheProjectsCodePageAreNamedInUtf8) {
    const model::ProjectModel model = testing::ModelOf(
        {}, {testing::Form("\xD6\xF7", {}, {}), testing::Module("\xB9\xAB", {"Sub Main()", "End Sub"})});
    for (const Drawing& drawing : {FormGraphDrawing(model, FormGraphOf(model), Links()),
                                   DependencyDrawing(model, FileUsesOf(model), Links())}) {
        for (const DrawnNode& node : drawing.nodes) {
            EXPECT_TRUE(model::IsValidUtf8(node.label)) << node.label;
            EXPECT_TRUE(model::IsValidUtf8(node.tooltip)) << node.tooltip;
        }
    }
}

TEST_F(DrawingTest, BothGraphsOfAProjectDraw) {
    const model::ProjectModel& model = Project();
    const DrawnSvg forms = DrawSvg(FormGraphDrawing(model, FormGraphOf(model), Links()));
    const DrawnSvg files = DrawSvg(DependencyDrawing(model, FileUsesOf(model), Links()));
    ASSERT_TRUE(forms.drawn && files.drawn);
    EXPECT_EQ(Count(forms.svg, "class=\"node"), 5u);
    EXPECT_EQ(Count(forms.svg, "class=\"edge"), 3u);
    EXPECT_NE(forms.svg.find("xlink:href=\"page4.html\""), std::string::npos);
    EXPECT_EQ(Count(files.svg, "class=\"node"), 4u);
    EXPECT_EQ(forms.svg.find("id=\"filegraph"), std::string::npos);
}

}  // namespace
}  // namespace pellorin::analysis
