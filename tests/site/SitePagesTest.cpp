// The pages of small projects written into memory: code pages, their parts, the symbol index,
// what other modules add, failures, groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "model/Names.h"
#include "platform/MemoryFileSystem.h"
#include "platform/SilentDisplay.h"
#include "site/HtmlScan.h"
#include "site/SiteFiles.h"
#include "site/SiteWriter.h"
#include "site/skeleton/Site.h"
#include "support/Lines.h"

namespace pellorin::site {
namespace {

using Files = std::map<std::string, std::string>;

using pellorin::testing::Lines;

// Both paths begin with "/home/someone", the text that ACodePageShowsEveryLineColouredAndLinked
// looks for in every written file to prove that no path of the disk gets into a site. The output
// directory lies beside the sources and not below them, so a prefix test is enough to tell site
// files from project files.
const std::string kProject = "/home/someone/work/shop";
const std::string kOut = "/home/someone/site";

// GoogleTest builds a new fixture for each test, so a file system changed by one test is never
// seen by another. Within one test the calls of Write share it, and a later run finds the site of
// an earlier one in place.
class SitePages : public ::testing::Test {
protected:
    // The default project. Many tests quote its line numbers, so a line added or removed here
    // moves anchors such as L12, L19 and "Main.frm:18" in their expectations. Tests that need
    // another project add a new Shop.vbp at the same path.
    SitePages() {
        fs.AddFile(kProject + "/Shop.vbp", Lines({"Type=Exe", "Form=Forms\\Main.frm", "Module=Util; ..\\Common\\Util.bas",
                                                   "Name=\"Shop\"", "Startup=\"frmMain\""}));
        fs.AddFile(kProject + "/Forms/Main.frm",
                   Lines({"VERSION 5.00", "Begin VB.Form frmMain ", "   Caption         =   \"Shop\"",
                          "   ClientHeight    =   3000", "   ClientWidth     =   4500", "   Begin VB.CommandButton cmdOK ",
                          "      Caption         =   \"OK\"", "      Height          =   450", "      Left            =   150",
                          "      Top             =   300", "      Width           =   1500", "   End", "End",
                          "Attribute VB_Name = \"frmMain\"", "Option Explicit", "' Caf\xE9 <b>prices</b> & more",
                          "Private Sub cmdOK_Click()", "    Dim n As Long", "    n = Total(2)", "    cmdOK.Caption = \"x\"",
                          "End Sub"}));
        fs.AddFile("/home/someone/work/Common/Util.bas",
                   Lines({"Attribute VB_Name = \"Util\"", "Option Explicit", "", "", "", "", "", "", "", "", "",
                          "Public Function Total(a As Long) As Long", "    Total = a + 1", "End Function"}));
        // A repository, whose root covers the module the project shares through "..\".
        fs.AddDirectory("/home/someone/work/.git");
        fs.AddDirectory(kOut);
    }

    // Runs the whole writer in memory and returns the site as a map from path to bytes, so that
    // two runs can be compared with ==. What the run reported goes into the outcome member, not
    // into the result. The extensions are moved into the writer, so each call needs a list of its
    // own.
    Files Write(const PageBudget& budget = {}, SiteExtensions extensions = {}, int workers = 1,
                const std::string& project = kProject + "/Shop.vbp") {
        SilentDisplay display;
        SiteRequest request;
        request.project = project;
        request.outDir = kOut;
        request.workers = workers;
        request.budget = budget;
        outcome = WriteSite(fs, display, request, std::move(extensions));
        Files files;
        for (const std::string& name : fs.FileNames()) {
            // The slash in the prefix keeps out siblings whose names merely begin alike, and the
            // extra 1 drops it from the key: "/home/someone/site/Forms/Main.frm.html" becomes
            // "Forms/Main.frm.html", the form in which BrokenLinks and the tests name pages.
            if (name.starts_with(kOut + "/")) files[name.substr(kOut.size() + 1)] = *fs.Contents(name);
        }
        return files;
    }

    MemoryFileSystem fs;
    // Holds the result of the latest run only, since each run assigns it anew. A test that writes
    // twice has to check it before the second call.
    SiteOutcome outcome;
};

TEST_F(SitePages, ACodePageShowsEveryLineColouredAndLinked) {
    const Files files = Write();
    ASSERT_TRUE(outcome.Clean());
    ASSERT_EQ(files.count("Forms/Main.frm.html"), 1u);
    const std::string& page = files.at("Forms/Main.frm.html");
    const testing::ScannedPage scanned = testing::ScanPage(page);
    // Main.frm has 21 lines, and those of the folded designer header must have their anchors too,
    // or a link to a line in the header would lead nowhere.
    for (int line = 1; line <= 21; ++line) EXPECT_EQ(scanned.ids.count("L" + std::to_string(line)), 1u) << line;
    EXPECT_NE(page.find("<details class=\"designer\"><summary>Designer header, lines 1\u201314</summary>"),
              std::string::npos);
    // The angle brackets and the ampersand of the VB comment must come out as entities, or the
    // comment would turn into bold markup on the page.
    EXPECT_NE(page.find("<span class=\"c\">' Caf\u00e9 &lt;b&gt;prices&lt;/b&gt; &amp; more</span>"), std::string::npos)
        << "decoded from the detected code page and escaped";
    EXPECT_NE(page.find("<span class=\"k\">Private</span> <span class=\"k\">Sub</span> <a class=\"def\""),
              std::string::npos);
    // The expectations in the loop only run for links named Total, so without this flag a page
    // with no such link would pass. The same guard is used for the local in the test of locals
    // further down.
    bool total = false;
    for (const testing::ScannedLink& link : scanned.links) {
        if (link.text != "Total") continue;
        total = true;
        EXPECT_EQ(link.line, "L19");
        // The project names the module as "..\Common\Util.bas", outside its own folder, yet its
        // page lies inside the site as Common/Util.bas.html. From a page in Forms, one step up
        // reaches it.
        EXPECT_EQ(link.href, "../Common/Util.bas.html#sym-Total");
        EXPECT_EQ(link.title, "Public Function Total(a As Long) As Long \u2014 Util.bas:12");
    }
    EXPECT_TRUE(total);
    EXPECT_NE(page.find("<nav class=\"procedures\" aria-label=\"Procedures\"><h2>Procedures</h2><ol><li><a "
                        "href=\"#sym-cmdOK_Click\""),
              std::string::npos);
    EXPECT_NE(page.find("<a href=\"Main.frm.design.html\">Form</a>"), std::string::npos) << "the code/form switch";
    EXPECT_EQ(testing::BrokenLinks(files), "");
    // Covers the JSON and script files as well as the pages, since the map holds all that was
    // written.
    for (const auto& [path, bytes] : files) EXPECT_EQ(bytes.find("/home/someone"), std::string::npos) << path;
}

TEST_F(SitePages, NamesInADoubleByteCodePageBecomeUtf8Pages) {
    // "Keisan" (calculation) in Shift-JIS, as a procedure name and as a file name.
    const std::string name = "\x8C\x76\x8E\x5A";
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Module=Calc; " + name + ".bas", "Module=Main; Main.bas"}));
    fs.AddFile(kProject + "/" + name + ".bas",
               Lines({"Attribute VB_Name = \"Calc\"", "Public Sub " + name + "()", "End Sub"}));
    fs.AddFile(kProject + "/Main.bas", Lines({"Attribute VB_Name = \"Main\"", "Sub Main()", "    " + name, "End Sub"}));
    // Write has no parameter for the code page, so this test fills in the request itself and
    // collects the files in the same way.
    SilentDisplay display;
    SiteRequest request;
    request.project = kProject + "/Shop.vbp";
    request.outDir = kOut;
    request.codePage = "shift_jis";
    outcome = WriteSite(fs, display, request);
    ASSERT_TRUE(outcome.Clean());
    Files files;
    for (const std::string& file : fs.FileNames()) {
        if (file.starts_with(kOut + "/")) files[file.substr(kOut.size() + 1)] = *fs.Contents(file);
    }
    // The same two characters in UTF-8. They are expected unchanged in the file name, in the href
    // and in the anchor, with no percent-encoding, so all three have to agree byte for byte.
    const std::string utf8 = "\xE8\xA8\x88\xE7\xAE\x97";
    ASSERT_EQ(files.count(utf8 + ".bas.html"), 1u);
    EXPECT_NE(files.at("Main.bas.html").find("<a href=\"" + utf8 + ".bas.html#sym-" + utf8 + "\""), std::string::npos);
    EXPECT_EQ(testing::BrokenLinks(files), "");
}

// Walks the way a reader would: it takes the href from the definition on the code page, finds the
// element with that id in the symbol index, and reads the uses listed there.
TEST_F(SitePages, ADefinitionLeadsToTheListOfItsUsesInOneClick) {
    const Files files = Write();
    const testing::ScannedPage util = testing::ScanPage(files.at("Common/Util.bas.html"));
    std::string usesHref;
    for (const testing::ScannedLink& link : util.links) {
        if (link.text == "Total" && link.line == "L12") usesHref = link.href;
    }
    // Searching backwards from position 0 can only match at the very start, so this is a test of
    // the prefix. What follows "u" is left open, and the next step takes the whole id from the
    // href.
    ASSERT_EQ(usesHref.rfind("../symbols.html#u", 0), 0u) << usesHref;
    const std::string& symbols = files.at("symbols.html");
    // An href of "../symbols.html#u7" would give the id "u7". The list is cut at the next section
    // end, so that a use listed under another symbol cannot satisfy the checks below.
    const std::size_t entry = symbols.find("id=\"" + usesHref.substr(usesHref.find('#') + 1) + "\"");
    ASSERT_NE(entry, std::string::npos);
    const std::string list = symbols.substr(entry, symbols.find("</section>", entry) - entry);
    EXPECT_NE(list.find("<li><a href=\"Forms/Main.frm.html#L19\">Forms/Main.frm:19</a> <code>n = Total(2)</code></li>"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("<li><a href=\"Common/Util.bas.html#L13\">../Common/Util.bas:13</a>"), std::string::npos) << list;
}

TEST_F(SitePages, ALocalLinksToItsDeclarationAndXrefGivesTypesAndScopes) {
    const Files files = Write();
    ASSERT_TRUE(outcome.Clean());
    bool local = false;
    for (const testing::ScannedLink& link : testing::ScanPage(files.at("Forms/Main.frm.html")).links) {
        if (link.text != "n" || link.line != "L19") continue;
        local = true;
        // The anchor of a local carries the name of its procedure, so an "n" in two procedures of
        // one page gets two different anchors.
        EXPECT_EQ(link.href, "#loc-cmdOK_Click-n");
        EXPECT_EQ(link.title, "Dim n As Long \u2014 Main.frm:18");
    }
    EXPECT_TRUE(local);
    const nlohmann::json xref = nlohmann::json::parse(files.at("xref.json"));
    // A later symbol replaces an earlier one of the same name, so this lookup suits only projects
    // like the default one, where the names asked for occur once.
    std::map<std::string, nlohmann::json> byName;
    for (const nlohmann::json& symbol : xref["symbols"]) byName[symbol["name"].get<std::string>()] = symbol;
    EXPECT_EQ(byName["n"]["kind"], "local");
    EXPECT_EQ(byName["n"]["type"], "Long");
    // A scope is given as the id of the enclosing procedure, not as its name. Total stands at
    // module level, and the field is then left out altogether, not written as null.
    EXPECT_EQ(byName["n"]["scope"], byName["cmdOK_Click"]["id"]);
    EXPECT_EQ(byName["a"]["kind"], "parameter");
    EXPECT_EQ(byName["a"]["scope"], byName["Total"]["id"]);
    EXPECT_EQ(byName["Total"]["type"], "Long");
    EXPECT_FALSE(byName["Total"].contains("scope"));
    EXPECT_EQ(byName["cmdOK"]["type"], "VB.CommandButton");
    EXPECT_EQ(files.at("symbols.html").find(">n</a>"), std::string::npos) << "a procedure's own names stay on its page";
}

TEST_F(SitePages, PropertyHeadersTypedMembersAndLeftOutBranchesOnACodePage) {
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Type=Exe", "Class=clsCart; Cart.cls", "Module=Main; Main.bas"}));
    fs.AddFile(kProject + "/Cart.cls", Lines({"Attribute VB_Name = \"clsCart\"", "Private mSize As Long",
                                               "Public Property Get Size() As Long", "    Size = mSize", "End Property",
                                               "Public Property Let Size(ByVal n As Long)", "    mSize = n",
                                               "End Property"}));
    fs.AddFile(kProject + "/Main.bas", Lines({"Attribute VB_Name = \"Main\"", "Sub Main()", "    Dim c As New clsCart",
                                               "    c.Size = 2", "#If False Then", "    c.Size = 3", "#End If",
                                               "End Sub"}));
    const Files files = Write();
    ASSERT_TRUE(outcome.Clean());
    std::vector<std::string> sizeLinks;
    for (const testing::ScannedLink& link : testing::ScanPage(files.at("Cart.cls.html")).links) {
        if (link.text == "Size" && !link.line.empty()) sizeLinks.push_back(link.line + " " + link.href);
    }
    ASSERT_EQ(sizeLinks.size(), 3u) << "Get, its return value and Let";
    // Each entry is a line, a space and an href, such as "L3 " followed by the target. With lines
    // of one digit the first three characters are the line and the rest is the href, so cutting at
    // 3 separates them.
    EXPECT_EQ(sizeLinks[0].substr(0, 3), "L3 ");
    EXPECT_EQ(sizeLinks[2].substr(0, 3), "L6 ");
    EXPECT_EQ(sizeLinks[0].substr(3), sizeLinks[2].substr(3)) << "both headers lead to the property's uses";
    const std::string& main = files.at("Main.bas.html");
    EXPECT_NE(main.find("<a href=\"Cart.cls.html#sym-Size\""), std::string::npos) << "a member through a typed local";
    EXPECT_NE(main.find("<span class=\"line inactive\" id=\"L6\" title=\"Left out by conditional compilation\">"
                        "    c.Size = 3</span>"),
              std::string::npos);
    EXPECT_NE(main.find("<script src=\"uses.js\"></script>"), std::string::npos);
    EXPECT_EQ(testing::BrokenLinks(files), "");
}

// 120 procedures that call Util.Total, the first of them the last, in a module of the project.
void AddBigModule(MemoryFileSystem& fs) {
    std::string big = "Attribute VB_Name = \"Big\"\r\n";
    for (int n = 0; n < 120; ++n) {
        // The first letter runs through the alphabet, so the symbol index gets names under many
        // letters. For n = 0 the name is AProc0, and for n = 119 it is PProc119, as 119 % 26 is 15
        // and the letter 15 after A is P.
        const std::string name = std::string(1, static_cast<char>('A' + n % 26)) + "Proc" + std::to_string(n);
        // Three lines a procedure and one line for the attribute make 361 lines. All procedures
        // but the first call Total, which gives the 119 uses that the test of big files counts.
        big += "Public Sub " + name + "()\r\n    " + (n > 0 ? "Util.Total 1" : "PProc119") + "\r\nEnd Sub\r\n";
    }
    fs.AddFile(kProject + "/Big.bas", big);
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Form=Forms\\Main.frm", "Module=Util; ..\\Common\\Util.bas", "Module=Big; Big.bas"}));
}

// Limits low enough that a project of a few hundred lines is already cut into parts and its index
// into several pages. The fewest lines of a part must be low as well, or it would hold the parts
// together whatever their size.
PageBudget SmallPages() {
    PageBudget budget;
    budget.codePage = 20'000;
    budget.fewestCodeLines = 20;
    budget.symbolPage = 8'000;
    budget.listPage = 8'000;
    return budget;
}

// Adds up the contents only, not the names of the files. The test of the bound compares the sum
// with outcome.bytes, so the two must count alike.
std::size_t TotalBytes(const Files& files) {
    std::size_t bytes = 0;
    for (const auto& [path, text] : files) bytes += text.size();
    return bytes;
}

TEST_F(SitePages, BigFilesAndBigIndexesAreCutIntoPagesThatStillLinkUp) {
    AddBigModule(fs);
    PageBudget budget = SmallPages();
    // With well over 50 symbols and references, xref.json has to be made in several pieces. The
    // end of the test makes it again with a limit that no list here reaches and expects the same
    // bytes.
    budget.xrefEntries = 50;
    const Files files = Write(budget);
    ASSERT_TRUE(outcome.Clean());
    const nlohmann::json xref = nlohmann::json::parse(files.at("xref.json"));
    EXPECT_GT(xref["symbols"].size(), 120u);
    // Each line "Util.Total 1" names the module and the function, which makes 238 references. The
    // call of PProc119 and the names used in Main.frm and Util.bas bring the count above 240.
    EXPECT_GT(xref["references"].size(), 240u);
    EXPECT_EQ(testing::BrokenLinks(files), "");
    EXPECT_EQ(testing::UnreachablePages(files), "");
    std::size_t parts = 0;
    // Gathers the line anchors of all parts with their repetitions. The size of the multiset alone
    // would not do: with one line written twice and another lost it would still be 361. The set
    // built from it would then hold 360, so the two checks together prove that each line appears
    // exactly once.
    std::multiset<std::string> lines;
    for (const auto& [path, bytes] : files) {
        if (!path.starts_with("Big.bas")) continue;
        ++parts;
        for (const std::string& id : testing::ScanPage(bytes).ids) {
            // Only line anchors begin with a capital L. Those of locals begin with "loc-" and
            // those of symbols with "sym-".
            if (id[0] == 'L') lines.insert(id);
        }
    }
    EXPECT_GT(parts, 3u);
    EXPECT_EQ(lines.size(), 361u) << "every line once, on one of the parts";
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 361u);
    // The first procedure calls the last, which is on another part.
    const testing::ScannedPage first = testing::ScanPage(files.at("Big.bas.html"));
    bool called = false;
    for (const testing::ScannedLink& link : first.links) {
        if (link.text == "PProc119") called = link.href.starts_with("Big.bas-") && link.href.ends_with("#sym-PProc119");
    }
    EXPECT_TRUE(called);
    // The symbol index: a page of letters, pages per letter, and Total's 119 uses over several.
    EXPECT_NE(files.at("symbols.html").find("class=\"letter\">A</a>"), std::string::npos);
    std::size_t totalUses = 0;
    std::size_t totalPages = 0;
    for (const auto& [path, bytes] : files) {
        // Only the pages for the letter T are counted. The same source lines are also uses of the
        // module Util, so counting under other letters could count a line twice.
        if (!path.starts_with("symbols-t")) continue;
        ++totalPages;
        for (std::size_t at = bytes.find("<code>Util.Total 1</code>"); at != std::string::npos;
             at = bytes.find("<code>Util.Total 1</code>", at + 1)) {
            ++totalUses;
        }
    }
    EXPECT_EQ(totalUses, 119u);
    EXPECT_GT(totalPages, 2u);
    for (const auto& [path, bytes] : files) {
        if (path.ends_with(".html")) {
            // Parts are cut only at certain lines, so a page may go past its budget. Twice the
            // code budget, 40,000 bytes, is the limit held here for every HTML page, those of the
            // index included.
            EXPECT_LT(bytes.size(), 2 * 20'000u) << path;
        }
    }
    budget.xrefEntries = 1'000'000;
    EXPECT_EQ(Write(budget).at("xref.json"), files.at("xref.json")) << "made in pieces, written as one document";
}

// A site that would outgrow its bound keeps its index, search and assets, leaves out what is worth
// least, each file whole or as a note that says why, names them on the index, and still links up.
TEST_F(SitePages, ASiteOverItsBoundLeavesOutWholeFilesTheIndexNames) {
    AddBigModule(fs);
    PageBudget budget = SmallPages();
    // Written without a tight bound first, as the measure for all that follows: its size sets the
    // allowance, and its files show which ones of the bounded site are whole.
    const Files whole = Write(budget, StandardExtensions());
    ASSERT_TRUE(outcome.Clean());
    ASSERT_EQ(outcome.leftOut, 0u);
    // With nothing granted per source byte, the allowance alone is the bound, and half the size of
    // the whole site forces files to be left out.
    budget.outputPerSourceByte = 0;
    budget.outputAllowance = TotalBytes(whole) / 2;
    const Files bounded = Write(budget, StandardExtensions());
    ASSERT_TRUE(outcome.Clean());
    EXPECT_TRUE(outcome.replaced);
    EXPECT_LE(TotalBytes(bounded), budget.outputAllowance);
    EXPECT_EQ(outcome.bytes, TotalBytes(bounded));
    // A file left out is still there under its name, with a note in place of its contents, so the
    // number of files stays the same and links to it still find a file.
    ASSERT_EQ(bounded.size(), whole.size());
    std::size_t notes = 0;
    for (const auto& [path, bytes] : bounded) {
        // The index differs from the whole site's as it names what was left out, yet it is no note
        // itself. Any other file with different bytes must be one.
        if (bytes == whole.at(path) || path == "index.html") continue;
        ++notes;
        // A note takes the form its file needs: a sentence in a page, a member in a JSON file, a
        // comment in a script. A page that loads the script or a program that parses the JSON can
        // then still read it.
        const bool note = bytes.find("left out: the site would have outgrown its bound") != std::string::npos ||
                          bytes.find("\"leftOut\":\"the site would have outgrown") != std::string::npos ||
                          bytes.starts_with("// Left out: ");
        EXPECT_TRUE(note) << path << " is whole or a note";
        // Style sheets, the search index and the pages of the form must be among the files kept
        // whole.
        EXPECT_FALSE(path.ends_with(".css") || path == "search-index.js" || path.starts_with("Forms/Main.frm")) << path;
    }
    EXPECT_EQ(notes, outcome.leftOut);
    EXPECT_GT(notes, 2u);
    EXPECT_NE(bounded.at("index.html").find("<p class=\"left-out\"><b>" + std::to_string(notes) + " files were left out</b>"),
              std::string::npos);
    EXPECT_EQ(bounded.at("Big.bas.html"), whole.at("Big.bas.html")) << "code before the lists";
    // A link into a file left out leads to its note, which has no places of its own.
    std::istringstream broken(testing::BrokenLinks(bounded));
    for (std::string line; std::getline(broken, line);) {
        // A file that is missing or a link that leads outside the site would end in another word
        // and fail here. Only a lost anchor is accepted.
        ASSERT_TRUE(line.ends_with(" (fragment)")) << line;
        const std::size_t colon = line.find(": ");
        // Takes the href from between the colon and the reason. In "symbols.html: a.html#L3
        // (fragment)" the colon is at 12 and the line has 34 characters, so 34 - 12 - 2 - 11
        // leaves the 9 characters of "a.html#L3".
        const std::string href = line.substr(colon + 2, line.size() - colon - 2 - std::string(" (fragment)").size());
        const std::string target = testing::Resolve(line.substr(0, colon), href).path;
        // A lost anchor is only excused when the file it leads to is a note. In a file kept whole
        // it would be a real broken link.
        EXPECT_NE(bounded.at(target), whole.at(target)) << line;
    }
    EXPECT_EQ(Write(budget, StandardExtensions(), 3), bounded) << "the same files left out whatever the workers";
}

// Procedures of 40 lines and one of 900: parts start where a procedure starts, hold a few
// hundred lines at least, and only a procedure bigger than two pages is cut inside.
// More names than are sorted together at once, declared against their order and spelt alike in
// two modules: the index lists them by name, and names alike in file order.
TEST_F(SitePages, TheSymbolIndexListsManyNamesByNameThenByFile) {
    std::string many = "Attribute VB_Name = \"Many\"\r\n";
    // The names run from K109999 down to K100000. All have six digits, so their order as text is
    // the same as their order as numbers.
    for (int n = 9999; n >= 0; --n) many += "Public Const K" + std::to_string(100000 + n) + " = 1\r\n";
    fs.AddFile(kProject + "/Many.bas", many);
    fs.AddFile(kProject + "/Again.bas", Lines({"Attribute VB_Name = \"Again\"", "Public Const K100005 = 2"}));
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Module=Many; Many.bas", "Module=Again; Again.bas"}));
    PageBudget budget;
    // Large enough to keep the whole index on one page, so that the order can be read from a
    // single string.
    budget.symbolPage = 1u << 30;
    const Files files = Write(budget, {}, 3);
    ASSERT_TRUE(outcome.Clean());
    const std::string& index = files.at("symbols.html");
    std::vector<std::string> listed;
    // Every constant begins with K1, so this finds each place where a link's text starts with such
    // a name.
    for (std::size_t at = index.find(">K1"); at != std::string::npos; at = index.find(">K1", at + 1)) {
        // The title stands before the text of its link, so the nearest dash backwards belongs to
        // the same entry. The dash with its two spaces takes five bytes in UTF-8, and the file
        // name runs from there to the colon before the line number. One entry reads "K100005
        // Many.bas".
        const std::size_t title = index.rfind(" \u2014 ", at);
        listed.push_back(index.substr(at + 1, 7) + " " + index.substr(title + 5, index.find(':', title) - title - 5));
    }
    ASSERT_EQ(listed.size(), 10001u);
    std::vector<std::string> expected;
    for (int n = 0; n < 10000; ++n) {
        expected.push_back("K" + std::to_string(100000 + n) + " Many.bas");
        // Many.bas comes before Again.bas in the project, so its K100005 has to be listed first,
        // even though Again.bas would come first by the alphabet.
        if (n == 5) expected.push_back("K100005 Again.bas");
    }
    EXPECT_EQ(listed, expected);
}

// A name used thousands of times would fill a big project's index with its lines: the index lists
// the first ones and counts the rest, which the code pages and xref.json still hold.
TEST_F(SitePages, TheSymbolIndexListsTheFirstUsesOfANameAndCountsTheRest) {
    std::string util = "Attribute VB_Name = \"Util\"\r\nPublic Const Rate = 1\r\nPublic Sub Use()\r\n";
    // Fifty uses more than the index lists, each on a line with its own number. The index must
    // show exactly the limit, give the full count beside the name and report the 50 it does not
    // list.
    for (std::size_t n = 0; n < kMostListedUses + 50; ++n) util += "    Debug.Print Rate + " + std::to_string(n) + "\r\n";
    fs.AddFile(kProject + "/Util.bas", util + "End Sub\r\n");
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Module=Util; Util.bas"}));
    const Files files = Write();
    ASSERT_TRUE(outcome.Clean());
    const std::string& index = files.at("symbols.html");
    std::size_t listed = 0;
    for (std::size_t at = index.find("<code>Debug.Print Rate + "); at != std::string::npos;
         at = index.find("<code>Debug.Print Rate + ", at + 1)) {
        ++listed;
    }
    EXPECT_EQ(listed, kMostListedUses);
    EXPECT_NE(index.find(std::to_string(kMostListedUses + 50) + " uses</span>"), std::string::npos);
    EXPECT_NE(index.find("50 more uses are not listed here"), std::string::npos);
    std::size_t marked = 0;
    const std::string& code = files.at("Util.bas.html");
    // The closing quote belongs to the search, so a longer name beginning with Rate would not be
    // counted. Other links to the definition may carry the same anchor, hence the check for at
    // least this many.
    for (std::size_t at = code.find("#sym-Rate\""); at != std::string::npos; at = code.find("#sym-Rate\"", at + 1)) ++marked;
    EXPECT_GE(marked, kMostListedUses + 50) << "every use still links on the code page";
}

TEST_F(SitePages, LongFilesAreCutBetweenProceduresIntoPartsOfManyLines) {
    std::string big = "Attribute VB_Name = \"Big\"\r\n";
    std::set<std::uint32_t> starts;
    std::uint32_t line = 1;
    const auto add = [&](const std::string& text) {
        big += text + "\r\n";
        ++line;
    };
    for (int n = 0; n < 60; ++n) {
        starts.insert(line + 1);
        add("Public Sub Work" + std::to_string(n) + "()");
        // An ordinary procedure has 38 lines between its header and its end, 40 in all. Work30 has
        // 900, 902 in all. It starts at 2 + 30 * 40 = 1202 and ends at 2103.
        for (int k = 0; k < (n == 30 ? 900 : 38); ++k) add("    Debug.Print \"" + std::string(60, 'x') + "\"");
        add("End Sub");
    }
    fs.AddFile(kProject + "/Big.bas", big);
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Module=Big; Big.bas"}));
    PageBudget budget;
    budget.codePage = 30'000;
    budget.fewestCodeLines = 150;
    const Files files = Write(budget);
    ASSERT_TRUE(outcome.Clean());
    const nlohmann::json xref = nlohmann::json::parse(files.at("xref.json"));
    // xref.json tells for each file which page holds which lines. The test takes the parts from
    // there and then checks the pages themselves against it.
    const nlohmann::json& pages = xref["files"][0]["pages"];
    ASSERT_GT(pages.size(), 4u);
    EXPECT_EQ(pages.front()["page"], xref["files"][0]["page"]);
    EXPECT_EQ(pages.front()["first"], 1);
    EXPECT_EQ(pages.back()["last"], xref["files"][0]["lines"]);
    const std::uint32_t longStart = *std::next(starts.begin(), 30);
    std::size_t cutInside = 0;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const std::uint32_t first = pages[n]["first"];
        const std::uint32_t last = pages[n]["last"];
        // The parts must follow one another without a gap or an overlap. The last one may be
        // shorter than the minimum, as it takes what is left.
        if (n + 1 < pages.size()) {
            EXPECT_EQ(pages[n + 1]["first"], last + 1);
            EXPECT_GE(last - first + 1, 150u) << n;
        }
        if (n > 0 && starts.count(first) == 0) {
            ++cutInside;
            EXPECT_TRUE(first > longStart && first <= longStart + 901) << "only in the long one: " << first;
        }
        ASSERT_EQ(files.count(pages[n]["page"]), 1u);
        const std::string& page = files.at(pages[n]["page"]);
        EXPECT_EQ(page.find("<nav class=\"procedures\"") != std::string::npos, n == 0) << "the jump list once";
        const testing::ScannedPage scanned = testing::ScanPage(page);
        EXPECT_EQ(scanned.ids.count("L" + std::to_string(first)), 1u);
        EXPECT_EQ(scanned.ids.count("L" + std::to_string(last)), 1u);
        // The line after the last one belongs to the next part. If its anchor stood here too, a
        // link to it could lead to either page.
        EXPECT_EQ(scanned.ids.count("L" + std::to_string(last + 1)), 0u);
    }
    // Makes sure that the long procedure really was cut, without which the check in the loop would
    // have had nothing to test.
    EXPECT_GT(cutInside, 0u);
    EXPECT_EQ(testing::BrokenLinks(files), "");
}

// A declaration as long as a line can be: its title is cut at 200 characters, and the symbol
// index shows each use with so much of its line around it.
TEST_F(SitePages, LongLinesAreCutInTitlesAndInTheListsOfUses) {
    std::string declaration = "Public v0 As Long";
    for (int n = 1; n < 300; ++n) declaration += ", v" + std::to_string(n) + " As Long";
    std::string uses = "    v0 = 1";
    for (int n = 1; n < 300; ++n) uses += " + v" + std::to_string(n);
    fs.AddFile(kProject + "/Long.bas", Lines({"Attribute VB_Name = \"Long\"", declaration, "Sub Main()", uses, "End Sub"}));
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Module=Long; Long.bas"}));
    const Files files = Write();
    ASSERT_TRUE(outcome.Clean());
    std::size_t titles = 0;
    for (const testing::ScannedLink& link : testing::ScanPage(files.at("Long.bas.html")).links) {
        if (link.line != "L4" || link.text != "v150") continue;
        ++titles;
        // The first 200 characters of the declaration, then an ellipsis, then the place. v150 is
        // declared beyond the cut, so its title does not show the name itself.
        EXPECT_EQ(link.title, declaration.substr(0, 200) + "\u2026 \u2014 Long.bas:2");
    }
    EXPECT_EQ(titles, 1u);
    const std::string& symbols = files.at("symbols.html");
    const std::size_t use = symbols.find("<code>\u2026");
    ASSERT_NE(use, std::string::npos);
    const std::string shown = symbols.substr(use + 6, symbols.find("</code>", use) - use - 6);
    // The most that may be shown: 120 characters on either side, a name of up to four characters
    // such as v299, and an ellipsis of three bytes at each end, 250 bytes in all.
    EXPECT_LE(shown.size(), 2 * 120 + 4 + 2 * 3) << shown;
    EXPECT_NE(symbols.find("<code>v0 = 1 + v1 + v2"), std::string::npos) << "a use near the start is shown from it";
}

// Characters that make code read otherwise than it runs (bidirectional controls, zero-width
// characters) show on the code page and in the symbol index as marked names, never as themselves.
TEST_F(SitePages, InvisibleCharactersAreShownMarked) {
    const std::vector<std::pair<std::string, std::string>> invisibles = {
        {"\xE2\x80\xAE", "U+202E"}, {"\xE2\x80\xAA", "U+202A"}, {"\xE2\x81\xA6", "U+2066"}, {"\xE2\x81\xA9", "U+2069"},
        {"\xE2\x80\x8E", "U+200E"}, {"\xE2\x80\x8F", "U+200F"}, {"\xD8\x9C", "U+061C"},     {"\xE2\x80\x8B", "U+200B"},
        {"\xEF\xBB\xBF", "U+FEFF"}, {"\xC2\xAD", "U+00AD"}};
    std::string hidden;
    // An x follows each character, and the check below looks for the marked name with the x right
    // after it. This proves that each mark stands where its character stood and that the text
    // around it is kept.
    for (const auto& [bytes, name] : invisibles) hidden += bytes + "x";
    fs.AddFile(kProject + "/Bidi.bas", Lines({"Attribute VB_Name = \"Bidi\"", "Public Sub Check()",
                                              "    Total 1: s = \"caf\xC3\xA9 " + hidden + "\" ' " + hidden, "End Sub"}));
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Module=Util; ..\\Common\\Util.bas", "Module=Bidi; Bidi.bas"}));
    const Files files = Write();
    ASSERT_TRUE(outcome.Clean());
    const std::string& symbols = files.at("symbols.html");
    for (const std::string* page : {&files.at("Bidi.bas.html"), &symbols}) {
        for (const auto& [bytes, name] : invisibles) {
            EXPECT_EQ(page->find(bytes), std::string::npos) << name;
            EXPECT_NE(page->find("<span class=\"invisible\" title=\"" + name + "\">" + name + "</span>x"), std::string::npos)
                << name;
        }
        // An accented letter in the same string must pass unmarked. Its two bytes coming out as
        // they went in also shows that the file was read as UTF-8.
        EXPECT_NE(page->find("caf\xC3\xA9 "), std::string::npos) << "other characters as they are";
    }
}

// What another module adds to each project: a page linked from every header bar, a section above
// each procedure, a section of the index and a field of xref.json.
class Annotations : public SiteExtension {
public:
    std::vector<ExtraPage> Pages() const override { return {{"notes.html", "Notes"}}; }
    // Keeps the number of all symbols of the project, whatever the member is called.
    // ProcedureSections puts it into its text, so the writer has to call Prepare before it writes
    // code pages. There is one value for the whole object, and preparing another project replaces
    // it.
    void Prepare(const Site& site, std::size_t project, const model::ForEachIndex&) override { procedures_ = site.Model(project).symbols.size(); }
    void WritePage(const PageContext&, std::size_t which, std::string& html) const override {
        // The number is the position in the list that Pages returns, so the only page here is page
        // 0.
        html += "<p id=\"notes\">Notes page " + std::to_string(which) + "</p>";
    }
    void ProcedureSections(const PageContext&, model::SymbolId procedure, std::string& html) const override {
        html += "<p class=\"note\">about " + std::to_string(procedure) + " of " + std::to_string(procedures_) + "</p>";
    }
    void IndexSections(const PageContext&, std::string& html) const override { html += "<section id=\"totals\"></section>"; }
    // The text is added behind members already written, so it has to bring its own leading comma.
    // The same holds for the fields added to a symbol below.
    void AppendToXref(const Site&, std::size_t, std::string& members) const override { members += ",\"notes\":true"; }
    void AddToXrefFile(const Site&, std::size_t, model::FileId file, nlohmann::ordered_json& entry) const override {
        entry["note"] = file;
    }
    void AppendToXrefSymbol(const Site&, std::size_t, model::SymbolId symbol, std::string& fields) const override {
        fields += ",\"note\":" + std::to_string(symbol * 2);
    }

private:
    std::size_t procedures_ = 0;
};

TEST_F(SitePages, OtherModulesAddPagesAndSections) {
    SiteExtensions extensions;
    extensions.push_back(std::make_unique<Annotations>());
    const Files files = Write({}, std::move(extensions));
    ASSERT_TRUE(outcome.Clean());
    EXPECT_NE(files.at("notes.html").find("<p id=\"notes\">Notes page 0</p>"), std::string::npos);
    EXPECT_NE(files.at("Forms/Main.frm.html").find("<a href=\"../notes.html\">Notes</a>"), std::string::npos);
    const std::string& util = files.at("Common/Util.bas.html");
    const std::size_t note = util.find("<div class=\"sections\"><p class=\"note\">about ");
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(note, util.find("id=\"L12\"")) << "above the procedure's first line";
    EXPECT_GT(note, util.find("id=\"L11\""));
    EXPECT_NE(files.at("index.html").find("<section id=\"totals\"></section>"), std::string::npos);
    const nlohmann::json xref = nlohmann::json::parse(files.at("xref.json"));
    EXPECT_TRUE(xref["notes"].get<bool>());
    // Util.bas is the second file of the project, so its id is 1, and the extension writes the id
    // as the note. A symbol gets twice its id, so the one at position 3 must carry 6. Both show
    // that an addition reaches the entry it was made for.
    EXPECT_EQ(xref["files"][1]["note"], 1);
    EXPECT_EQ(xref["symbols"][3]["note"], 6);
    EXPECT_EQ(testing::BrokenLinks(files), "");
}

// The JSON files are written without the JSON library's objects, as it would write them, with
// extensions' fields or without.
TEST_F(SitePages, JsonFilesAreTheTextTheJsonLibraryWrites) {
    const auto rewritten = [](const std::string& text) {
        // Parses into the kind of JSON object that keeps the order of its members and writes it
        // without spaces or line breaks. Any difference in order, spacing or escaping then shows
        // as a difference in the text.
        return nlohmann::ordered_json::parse(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    const std::string prefix = "PellorinSearch.add(document.currentScript, ";
    const std::string suffix = ");\n";
    const Files plain = Write();
    SiteExtensions extensions;
    extensions.push_back(std::make_unique<Annotations>());
    const Files annotated = Write({}, std::move(extensions));
    for (const Files* files : {&plain, &annotated}) {
        const std::string& xref = files->at("xref.json");
        EXPECT_EQ(xref, rewritten(xref) + "\n");
        const std::string& search = files->at("search-index.js");
        ASSERT_TRUE(search.starts_with(prefix) && search.ends_with(suffix));
        // The search index is a script that passes its data to a function. Without the call around
        // it, what remains is plain JSON and can be compared like xref.json.
        const std::string index = search.substr(prefix.size(), search.size() - prefix.size() - suffix.size());
        EXPECT_EQ(index, rewritten(index));
    }
    nlohmann::ordered_json symbols = nlohmann::ordered_json::parse(annotated.at("xref.json"))["symbols"];
    // With the added field taken out, the symbols must be those of the plain run, so an extension
    // can add to an entry but changes nothing else in it.
    for (auto& symbol : symbols) symbol.erase("note");
    EXPECT_EQ(symbols, nlohmann::ordered_json::parse(plain.at("xref.json"))["symbols"]);
}

// The new site takes the place of the previous one only when every file of it is written: a
// page that cannot be written is reported, and the previous site stays whole.
TEST_F(SitePages, APageThatCannotBeWrittenIsReportedAndThePreviousSiteKept) {
    const Files previous = Write();
    ASSERT_TRUE(outcome.replaced);
    // The form is changed between the runs, so the new site would differ from the previous one.
    // Otherwise finding the same files at the end would prove nothing.
    fs.AddFile(kProject + "/Forms/Main.frm", "Attribute VB_Name = \"frmMain\"\r\n");
    // The new site is first written into a directory beside the output directory, and the failure
    // is set on a file there. It comes at the close, after the contents have been handed over, so
    // the result of closing a file has to be checked as well.
    fs.Fail(FileOperation::Close, "/home/someone/.site.pellorin-new/Common/Util.bas.html", 1, ErrorCode::DiskFull);
    const Files files = Write();
    ASSERT_EQ(outcome.log.Failures().size(), 1u);
    EXPECT_EQ(outcome.log.Failures()[0].where, "Common/Util.bas.html");
    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(files, previous);
    // The directory of the unfinished site must be gone after the failure, so that nothing is left
    // lying beside the site that was kept.
    for (const std::string& name : fs.FileNames()) EXPECT_FALSE(name.starts_with("/home/someone/.site")) << name;
}

// Files of the previous site that the new one does not write are gone with it.
TEST_F(SitePages, ANewSiteLeavesNothingOfThePreviousOne) {
    fs.AddFile(kOut + "/Old/Gone.bas.html", "an earlier page");
    fs.AddFile(kOut + "/index.html", "an earlier index");
    fs.AddFile(kOut + "/style.css", "");
    fs.AddFile(kOut + "/search.js", "");
    const Files files = Write();
    EXPECT_TRUE(outcome.replaced);
    EXPECT_EQ(files.count("Old/Gone.bas.html"), 0u);
    // The emptied folder has to go too, not only the file in it.
    EXPECT_FALSE(fs.HasDirectory(kOut + "/Old"));
    EXPECT_NE(files.at("index.html"), "an earlier index");
}

// The second run differs in two ways: three workers share the work, and a site is already in
// place. Neither may change a byte, so the order in which workers finish must not show in the
// output.
TEST_F(SitePages, TheSameRunGivesTheSameBytes) {
    const Files once = Write({}, {}, 1);
    const Files again = Write({}, {}, 3);
    EXPECT_EQ(once, again);
}

// Names a project chooses never cost the site a page: a folder named like the index, a group
// member without a name, two members of one name.
TEST_F(SitePages, NamesThatWouldCollideAreGivenDistinctOnes) {
    fs.AddFile(kProject + "/All.vbg", Lines({"VBGROUP 5.0", "Project=Shop.vbp", "Project=Other\\.vbp",
                                              "Project=Third\\Shop.vbp"}));
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Module=A; index.html\\a.bas", "Name=\"Shop\""}));
    fs.AddFile(kProject + "/index.html/a.bas", Lines({"Attribute VB_Name = \"A\""}));
    fs.AddFile(kProject + "/Other/.vbp", Lines({"Module=A; index.html\\a.bas"}));
    fs.AddFile(kProject + "/Other/index.html/a.bas", Lines({"Attribute VB_Name = \"A\""}));
    fs.AddFile(kProject + "/Third/Shop.vbp", Lines({"Module=A; index.html\\a.bas", "Name=\"Shop\""}));
    fs.AddFile(kProject + "/Third/index.html/a.bas", Lines({"Attribute VB_Name = \"A\""}));
    const Files files = Write({}, {}, 1, kProject + "/All.vbg");
    EXPECT_TRUE(outcome.Clean()) << (outcome.log.Failures().empty() ? "" : outcome.log.Failures()[0].reason);
    // The page index.html takes its name first, so the folder of that name becomes index.html-2.
    // The member whose file has nothing before ".vbp" is called project, and the second Shop
    // becomes Shop-2. The rule for folders holds again inside each member.
    for (const char* page : {"index.html", "Shop/index.html", "Shop/index.html-2/a.bas.html", "project/index.html",
                             "project/index.html-2/a.bas.html", "Shop-2/index.html", "Shop-2/index.html-2/a.bas.html"}) {
        EXPECT_EQ(files.count(page), 1u) << page;
    }
    EXPECT_EQ(testing::BrokenLinks(files), "");
    EXPECT_EQ(testing::UnreachablePages(files), "");
}

TEST_F(SitePages, AGroupLinksUsesAcrossItsProjects) {
    fs.AddFile(kProject + "/All.vbg", Lines({"VBGROUP 5.0", "StartupProject=Shop.vbp", "Project=Lib\\Lib.vbp"}));
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Type=Exe", "Reference=*\\A Lib\\Lib.vbp", "Module=Main; Main.bas",
                                               "Name=\"Shop\""}));
    // The reference names the project file of the other member, and this is what lets Basket in
    // Shop be found in Lib.
    fs.AddFile(kProject + "/Shop.vbp", Lines({"Type=Exe", "Reference=*\\ALib\\Lib.vbp", "Module=Main; Main.bas",
                                               "Class=Watch; Watch.cls", "Name=\"Shop\""}));
    fs.AddFile(kProject + "/Watch.cls", Lines({"Attribute VB_Name = \"Watch\"", "Private WithEvents mBasket As Basket",
                                                "Private Sub mBasket_Emptied()", "End Sub"}));
    fs.AddFile(kProject + "/Main.bas", Lines({"Attribute VB_Name = \"Main\"", "Sub Main()",
                                               "    Dim b As New Basket", "    b.Add", "End Sub"}));
    fs.AddFile(kProject + "/Lib/Lib.vbp", Lines({"Type=OleDll", "Class=Basket; Basket.cls", "Name=\"Lib\""}));
    fs.AddFile(kProject + "/Lib/Basket.cls",
               Lines({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END", "Attribute VB_Name = \"Basket\"",
                      "Attribute VB_Exposed = True", "Public Sub Add()", "End Sub", "Public Event Emptied()"}));
    // With the analysis, which writes what stands above a procedure.
    const Files files = Write({}, StandardExtensions(), 1, kProject + "/All.vbg");
    ASSERT_TRUE(outcome.Clean());
    EXPECT_EQ(testing::BrokenLinks(files), "");
    EXPECT_EQ(testing::UnreachablePages(files), "");
    EXPECT_NE(files.at("Shop/Main.bas.html").find("<a href=\"../Lib/Basket.cls.html\" title=\"Class Basket"),
              std::string::npos)
        << files.at("Shop/Main.bas.html");
    EXPECT_NE(files.at("Lib/symbols.html").find("<a href=\"../Shop/Main.bas.html#L3\">Shop: Main.bas:3</a>"),
              std::string::npos);
    // A member through a variable of the other project's class leads to the member's definition.
    EXPECT_NE(files.at("Shop/Main.bas.html").find("<a href=\"../Lib/Basket.cls.html#sym-Add\" title=\"Public Sub Add()"),
              std::string::npos)
        << files.at("Shop/Main.bas.html");
    EXPECT_NE(files.at("Lib/symbols.html").find("<a href=\"../Shop/Main.bas.html#L4\">Shop: Main.bas:4</a>"),
              std::string::npos);
    // A handler of the other project's Event and the Event lead to each other.
    EXPECT_NE(files.at("Shop/Watch.cls.html")
                  .find("<p class=\"handles\"><b>Handles</b> <a href=\"../Lib/Basket.cls.html#sym-Emptied\">Lib: Basket.Emptied</a>"),
              std::string::npos)
        << files.at("Shop/Watch.cls.html");
    EXPECT_NE(files.at("Lib/symbols.html")
                  .find("<a href=\"../Shop/Watch.cls.html#L3\">Shop: Watch.cls:3</a> <code>Private Sub mBasket_Emptied()</code>"),
              std::string::npos)
        << files.at("Lib/symbols.html");
    const nlohmann::json xref = nlohmann::json::parse(files.at("Shop/xref.json"));
    const auto handler = std::find_if(xref["symbols"].begin(), xref["symbols"].end(),
                                      [](const nlohmann::json& symbol) { return symbol["name"] == "mBasket_Emptied"; });
    ASSERT_NE(handler, xref["symbols"].end());
    EXPECT_EQ((*handler)["eventProject"], "Lib");
    // Three names in Shop lead into Lib: Basket and Add in Main.bas, and Basket in the declaration
    // of mBasket in Watch.cls. The handler is not among them, as its own entry names the event's
    // project. The hrefs here start at the root of the site, while those on the pages are relative
    // to the page.
    ASSERT_EQ(xref["crossReferences"].size(), 3u);
    EXPECT_EQ(xref["crossReferences"][0]["project"], "Lib");
    EXPECT_EQ(xref["crossReferences"][0]["href"], "Lib/Basket.cls.html");
    EXPECT_EQ(xref["crossReferences"][1]["href"], "Lib/Basket.cls.html#sym-Add");
    const nlohmann::json lib = nlohmann::json::parse(files.at("Lib/xref.json"));
    const auto b = std::find_if(xref["symbols"].begin(), xref["symbols"].end(),
                                [](const nlohmann::json& symbol) { return symbol["name"] == "b"; });
    ASSERT_NE(b, xref["symbols"].end());
    EXPECT_EQ((*b)["type"], "Basket");
    EXPECT_EQ((*b)["typeProject"], "Lib");
    // The number is a position in the symbol list of the project that typeProject names, not of
    // the file it stands in. It therefore has to be looked up in Lib's xref.json.
    EXPECT_EQ(lib["symbols"][(*b)["typeSymbol"].get<std::size_t>()]["name"], "Basket");
    EXPECT_NE(files.at("Shop/index.html").find("<a href=\"../Lib/index.html\">Lib</a>"), std::string::npos)
        << "a reference to a member leads to its index";
}

}  // namespace
}  // namespace pellorin::site
