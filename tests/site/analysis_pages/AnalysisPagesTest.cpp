// What a reader of a small project learns from the site's analysis: who calls what and from which
// line, what is dead, how the forms lead into each other, and the same figures in xref.json.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analysis/Drawing.h"
#include "platform/MemoryFileSystem.h"
#include "platform/SilentDisplay.h"
#include "site/HtmlScan.h"
#include "site/SiteFiles.h"
#include "site/SiteWriter.h"
#include "support/Lines.h"

namespace pellorin::site {
namespace {

using Files = std::map<std::string, std::string>;

using pellorin::testing::Lines;

const std::string kProject = "/p/Calls.vbp";
const std::string kOut = "/out";

// frmMain starts; its button calls Start, which calls Helper, which calls Start again. Ping and
// Pong only call each other, and only Ping calls Lonely: all three are used only by dead code.
// Nothing uses UNUSED.
Files WriteCallsSite(const PageBudget& budget = {}) {
    MemoryFileSystem fs;
    fs.AddFile(kProject, Lines({"Type=Exe", "Form=Main.frm", "Form=Other.frm", "Module=Util; Util.bas",
                                "Startup=\"frmMain\"", "Name=\"Calls\""}));
    fs.AddFile("/p/Main.frm", Lines({"VERSION 5.00", "Begin VB.Form frmMain", "   Begin VB.CommandButton cmdGo",
                                     "      Caption = \"Go\"", "   End", "End", "Attribute VB_Name = \"frmMain\"",
                                     "Private Sub cmdGo_Click()", "    Start 1", "    frmOther.Show", "End Sub"}));
    fs.AddFile("/p/Other.frm", Lines({"VERSION 5.00", "Begin VB.Form frmOther", "End",
                                      "Attribute VB_Name = \"frmOther\"", "Private Sub Form_Load()", "End Sub"}));
    fs.AddFile("/p/Util.bas", Lines({"Attribute VB_Name = \"Util\"", "Private Const UNUSED = 1", "Public Sub Start(n As Long)",
                                     "    If n > 0 And n < 9 Then Helper n - 1", "End Sub", "Sub Helper(n As Long)",
                                     "    Start n", "End Sub", "Sub Ping()", "    Pong", "    Lonely", "End Sub",
                                     "Sub Pong()", "    Ping", "End Sub", "Sub Lonely()", "End Sub"}));
    fs.AddDirectory(kOut);
    SilentDisplay display;
    SiteRequest request;
    request.project = kProject;
    request.outDir = kOut;
    request.budget = budget;
    const SiteOutcome outcome = WriteSite(fs, display, request);
    EXPECT_TRUE(outcome.Clean());
    Files files;
    for (const std::string& name : fs.FileNames()) {
        if (name.starts_with(kOut + "/")) files[name.substr(kOut.size() + 1)] = *fs.Contents(name);
    }
    return files;
}

const Files& CallsSite() {
    static const Files files = WriteCallsSite();
    return files;
}

// The links of `page` whose text is `text`.
std::vector<testing::ScannedLink> LinksNamed(const std::string& page, std::string_view text) {
    std::vector<testing::ScannedLink> found;
    for (const testing::ScannedLink& link : testing::ScanPage(CallsSite().at(page)).links) {
        if (link.text == text) found.push_back(link);
    }
    return found;
}

// The HTML of `page` from `from` to the next `to`.
std::string Between(const std::string& page, std::string_view from, std::string_view to) {
    const std::string& html = CallsSite().at(page);
    const std::size_t begin = html.find(from);
    if (begin == std::string::npos) return {};
    return html.substr(begin, html.find(to, begin + from.size()) - begin);
}

TEST(AnalysisPages, EveryLinkResolvesAndEveryPageIsReachable) {
    EXPECT_EQ(testing::BrokenLinks(CallsSite()), "");
    EXPECT_EQ(testing::UnreachablePages(CallsSite()), "");
}

TEST(AnalysisPages, ACallerLeadsToTheLineOfItsCall) {
    // The call trees name it too, linking to its definition.
    std::vector<testing::Target> toLines;
    for (const testing::ScannedLink& link : LinksNamed("Util.bas.html", "frmMain.cmdGo_Click")) {
        const testing::Target target = testing::Resolve("Util.bas.html", link.href);
        if (target.fragment.starts_with("L")) toLines.push_back(target);
    }
    ASSERT_EQ(toLines.size(), 1u);
    EXPECT_EQ(toLines[0].path, "Main.frm.html");
    EXPECT_EQ(toLines[0].fragment, "L9") << "    Start 1";
}

TEST(AnalysisPages, ACalleeLeadsToItsDefinition) {
    const std::string section = Between("Main.frm.html", "<section class=\"calls\">", "</section>");
    EXPECT_NE(section.find("<b>Calls</b> <a href=\"Util.bas.html#sym-Start\""), std::string::npos) << section;
    EXPECT_NE(section.find("the runtime, as an event"), std::string::npos) << "an event procedure has no caller";
}

TEST(AnalysisPages, CallTreesAreOfferedWhereTheySayMoreThanTheDirectLists) {
    const nlohmann::json xref = nlohmann::json::parse(CallsSite().at("xref.json"));
    std::map<std::string, std::string> ids;
    for (const auto& symbol : xref["symbols"]) ids[symbol["name"]] = std::to_string(symbol["id"].get<int>());
    const std::string& util = CallsSite().at("Util.bas.html");
    const auto offers = [&](const std::string& name, const char* direction) {
        return util.find("<details class=\"calltree\" data-symbol=\"" + ids[name] + "\" data-direction=\"" + direction +
                         "\" data-calls=\"calls.js\">") != std::string::npos;
    };
    EXPECT_TRUE(offers("Start", "callees")) << "Start -> Helper -> Start";
    EXPECT_TRUE(offers("Lonely", "callers")) << "Lonely <- Ping <- Pong";
    EXPECT_FALSE(offers("Lonely", "callees")) << "it calls nothing";
    EXPECT_NE(util.find("<script src=\"calltree.js\"></script>"), std::string::npos);
    EXPECT_EQ(util.find("<script src=\"calls.js\"></script>"), std::string::npos) << "read when a tree is opened";
}

TEST(AnalysisPages, TheCallDataHoldsEveryEdgeBothWaysWithItsFirstLine) {
    const std::string& script = CallsSite().at("calls.js");
    const std::string prefix = "window.pellorinCalls = ";
    ASSERT_TRUE(script.starts_with(prefix));
    const nlohmann::json calls = nlohmann::json::parse(script.substr(prefix.size(), script.rfind(';') - prefix.size()));
    const nlohmann::json xref = nlohmann::json::parse(CallsSite().at("xref.json"));
    std::map<std::string, int> ids;
    for (const auto& symbol : xref["symbols"]) ids[symbol["name"]] = symbol["id"];
    const nlohmann::json& start = calls["procedures"][std::to_string(ids["Start"])];
    EXPECT_EQ(start[0], "Util.Start");
    EXPECT_EQ(calls["pages"][start[1].get<std::size_t>()], "Util.bas.html");
    EXPECT_EQ(start[2], "sym-Start");
    // Util is file 2; Start calls Helper on line 4 and is called from Main.frm line 9 and Helper's line 7.
    EXPECT_EQ(start[3], nlohmann::json::parse("[[" + std::to_string(ids["Helper"]) + ", 2, 4, 1]]"));
    EXPECT_EQ(start[4].size(), 2u);
    EXPECT_EQ(calls["files"][2], nlohmann::json::parse(R"(["Util.bas", [[2, 1]]])")) << calls["files"];
}

TEST(AnalysisPages, TheDeadCodePageListsWhatNothingReachesAndNoEventProcedure) {
    const std::string dead = Between("dead-code.html", "<section id=\"dead\">", "</section>");
    const std::string onlyByDead = Between("dead-code.html", "<section id=\"dead-only-used-by-dead\">", "</section>");
    EXPECT_NE(dead.find("Util.UNUSED"), std::string::npos);
    for (const char* name : {"Util.Ping", "Util.Pong", "Util.Lonely"}) {
        EXPECT_NE(onlyByDead.find(name), std::string::npos) << name;
    }
    const std::string& page = CallsSite().at("dead-code.html");
    for (const char* live : {"cmdGo_Click", "Form_Load", "Util.Start", "Util.Helper"}) {
        EXPECT_EQ(page.find(live), std::string::npos) << live;
    }
    const std::vector<testing::ScannedLink> ping = LinksNamed("dead-code.html", "Util.Ping");
    ASSERT_EQ(ping.size(), 1u);
    EXPECT_EQ(testing::Resolve("dead-code.html", ping[0].href).fragment, "sym-Ping");
}

TEST(AnalysisPages, ALongListRunsOverPagesThatLinkToEachOtherAndLosesNoEntry) {
    PageBudget budget;
    budget.listPage = 1;  // a row a page
    const Files files = WriteCallsSite(budget);
    EXPECT_EQ(testing::BrokenLinks(files), "") << "the index's counts lead to the page each group starts on";
    EXPECT_EQ(testing::UnreachablePages(files), "");
    std::string rows;
    std::size_t parts = 0;
    for (const std::string page : {"dead-code.html", "dead-code-2.html", "dead-code-3.html", "dead-code-4.html"}) {
        ASSERT_EQ(files.count(page), 1u) << page;
        ++parts;
        const std::string& html = files.at(page);
        EXPECT_NE(html.find("<nav class=\"parts\" aria-label=\"Pages\">Pages"), std::string::npos) << page;
        for (const testing::ScannedLink& link : testing::ScanPage(html).links) {
            if (link.text.starts_with("Util.")) rows += link.text + " ";
        }
    }
    EXPECT_EQ(files.count("dead-code-5.html"), 0u);
    EXPECT_EQ(rows, "Util.UNUSED Util.Ping Util.Pong Util.Lonely ");
    EXPECT_NE(files.at("dead-code-2.html").find("Used only by dead code</h2>"), std::string::npos);
    EXPECT_NE(files.at("dead-code-3.html").find("Used only by dead code (continued)</h2>"), std::string::npos);
    EXPECT_NE(files.at("index.html").find("<a href=\"dead-code-2.html#dead-only-used-by-dead\">"), std::string::npos);
    EXPECT_EQ(files.count("metrics-2.html"), 1u);
}

// The value a data script hands to PellorinData.take.
nlohmann::json DataOf(const std::string& script) {
    const std::string prefix = "PellorinData.take(document.currentScript,";
    EXPECT_TRUE(script.starts_with(prefix) && script.ends_with(");\n")) << script;
    return nlohmann::json::parse(script.substr(prefix.size(), script.size() - prefix.size() - 3));
}

TEST(AnalysisPages, ALongListsTablesNameAScriptOfTheRowsOfEveryPage) {
    PageBudget budget;
    budget.listPage = 1;  // a row a page
    const Files files = WriteCallsSite(budget);
    const nlohmann::json rows = DataOf(files.at("dead-code-rows.js"));
    const std::string used = rows.at("dead-only-used-by-dead").get<std::string>();
    for (const char* name : {"Util.Ping", "Util.Pong", "Util.Lonely"}) {
        EXPECT_NE(used.find(std::string(">") + name + "</a>"), std::string::npos) << name << " in " << used;
    }
    EXPECT_NE(rows.at("dead").get<std::string>().find(">Util.UNUSED</a>"), std::string::npos);
    EXPECT_NE(files.at("dead-code-3.html").find("<table class=\"sortable\" data-rows=\"dead-code-rows.js\" "
                                                "data-section=\"dead-only-used-by-dead\">"),
              std::string::npos);
    const nlohmann::json metrics = DataOf(files.at("metrics-rows.js"));
    EXPECT_TRUE(metrics.contains("files") && metrics.contains("procedures")) << metrics.dump();
    EXPECT_EQ(WriteCallsSite().at("dead-code.html").find("data-rows"), std::string::npos)
        << "a list of one page sorts the rows it shows";
}

TEST(AnalysisPages, TheIndexShowsTheCountsAndTotals) {
    const std::string& index = CallsSite().at("index.html");
    EXPECT_NE(index.find("<b>1</b> <a href=\"dead-code.html#dead\">never used</a>"), std::string::npos);
    EXPECT_NE(index.find("<b>3</b> <a href=\"dead-code.html#dead-only-used-by-dead\">"), std::string::npos);
    EXPECT_NE(index.find("<b>7</b> procedure blocks"), std::string::npos);
}

TEST(AnalysisPages, ACodePageSaysWhichFilesItUsesAndWhichUseIt) {
    const std::string uses = Between("Main.frm.html", "<p class=\"file-uses\">", "</p>");
    EXPECT_NE(uses.find("<b>Uses</b> <a href=\"#L10\" title=\"Main.frm:10\">frmOther</a>, <a href=\"#L9\""), std::string::npos) << uses;
    const std::string usedBy = Between("Util.bas.html", "<p class=\"file-uses\">", "</p>");
    EXPECT_NE(usedBy.find("<b>Used by</b> <a href=\"Main.frm.html#L9\""), std::string::npos) << usedBy;
}

TEST(AnalysisPages, TheFormGraphLeadsToTheFormsPagesAndItsEdgesToTheirLines) {
    const std::string& graphs = CallsSite().at("graphs.html");
    EXPECT_NE(Between("graphs.html", "<table class=\"sortable form-edges\">", "</table>").find("Main.frm.html#L10"),
              std::string::npos);
    if (!analysis::CanDrawGraphs()) {
        EXPECT_NE(graphs.find("The graph was left out"), std::string::npos);
        return;
    }
    const std::string drawing = Between("graphs.html", "<svg", "</svg>");
    EXPECT_NE(drawing.find("xlink:href=\"Other.frm.design.html\""), std::string::npos);
    EXPECT_NE(drawing.find("xlink:href=\"Main.frm.html#L10\""), std::string::npos) << "the Show edge";
}

TEST(AnalysisPages, XrefCarriesMetricsLivenessAndTheFormGraph) {
    const nlohmann::json xref = nlohmann::json::parse(CallsSite().at("xref.json"));
    for (const auto& file : xref["files"]) EXPECT_TRUE(file.contains("metrics")) << file["path"];
    std::map<std::string, nlohmann::json> symbols;
    for (const auto& symbol : xref["symbols"]) symbols[symbol["name"]] = symbol;
    EXPECT_EQ(symbols["UNUSED"]["liveness"], "dead");
    EXPECT_EQ(symbols["Ping"]["liveness"], "dead-only-used-by-dead");
    EXPECT_EQ(symbols["Start"]["liveness"], "live");
    EXPECT_EQ(symbols["Start"]["complexity"], 3) << "If with an And";
    EXPECT_EQ(symbols["Start"]["nesting"], 1);
    ASSERT_EQ(xref["formGraph"].size(), 1u);
    EXPECT_EQ(xref["formGraph"][0]["kind"], "show");
    EXPECT_EQ(xref["formGraph"][0]["line"], 10);
}

}  // namespace
}  // namespace pellorin::site
