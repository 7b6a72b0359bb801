#include "pages/RenderPage.h"

#include <gtest/gtest.h>

#include "support/StringWriter.h"
#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

std::string Written(std::string_view line) {
    testing::StringWriter written;
    RenderLine(line, written);
    return written.text;
}

TEST(RenderLine, WhitespaceAndComments) {
    const struct {
        const char* line;
        const char* written;
    } cases[] = {
        {"    Dim a", " ...Dim a<BR>"},
        {"\tIf a Then", ".......If a Then<BR>"},
        {"\t\tx", "..............x<BR>"},
        {"a\t\tb", "a\t.......b<BR>"},
        {"x = 1  ' note", "x = 1 .<FONT COLOR=\"00AA00\">' note</FONT><BR>"},
        {"' note", "<FONT COLOR=\"00AA00\">' note</FONT><BR>"},
        {"s = \"'\"", "s = \"'\"<BR>"},
        {"x = 1\t", "<BR>"},
        {"x = 1\t  ", "<BR>"},
        {"     ", "<BR>"},
        {"\t\t", "<BR>"},
        {"", "<BR>"},
        {" x", " x<BR>"},
        {"  x", " .x<BR>"},
        {" \tx", " .......x<BR>"},
        {"x = 1 ' note", "x = 1 <FONT COLOR=\"00AA00\">' note</FONT><BR>"},
        {"MsgBox \"It's done\"", "MsgBox \"It<FONT COLOR=\"00AA00\">'s done\"</FONT><BR>"},
        {"x ='a' ' b", "x ='a' ' b<BR>"},
        {"<A HREF=\"#x\">x</A>", "<A HREF=\"#x\">x</A><BR>"},
        {"\t'x", ".......<FONT COLOR=\"00AA00\">'x</FONT><BR>"},
        {"x =  'a", "x = .<FONT COLOR=\"00AA00\">'a</FONT><BR>"},
        {"a\t\t'b", "a\t.......<FONT COLOR=\"00AA00\">'b</FONT><BR>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.line), c.written) << c.line;
}

class RenderPass : public ::testing::Test {
protected:
    RenderPass() {
        t.fs.AddDirectory("C:\\OUT");
        t.ctx.Initialise();
        t.ctx.FileKind = "FRM";
        t.ctx.FileIndex = 1;
        t.ctx.FormTable[1] = {"", "MAIN.FRM", "frmMain"};
        t.ctx.TempPath = "C:\\OUT\\MAIN.TMP";
        t.ctx.PagePath = "C:\\OUT\\MAIN.HTM";
        t.ctx.PhaseText = "Phase 3...";
    }
    std::string Render(const std::string& input) {
        t.fs.AddFile(t.ctx.TempPath, input);
        RenderPage(t.ctx, t.host);
        return t.File(t.ctx.PagePath);
    }
    TestHost t;
};

TEST_F(RenderPass, LinesOneAndTwoAreWrittenAsTheyAreUnderTheHeader) {
    const std::string page = Render(Lines({"  ' first", "\tsecond", "  third"}));
    EXPECT_NE(page.find(Lines({"<HR>", "<BR>", "  ' first<BR>", "\tsecond<BR>", " .third<BR>", "<BR>", "<HR>"})),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<TITLE>frmMain</TITLE>"), std::string::npos);
    EXPECT_NE(page.find(">MAIN.FRM - frmMain</FONT>"), std::string::npos);
    EXPECT_EQ(t.display.status, "Processing file #  1 (MAIN.FRM)   Phase 3...");
}

// A file of no lines or of one line still gets its header and whatever line it has.
TEST_F(RenderPass, AnInputOfFewerThanTwoLinesKeepsItsHeaderAndItsLine) {
    const struct {
        std::string input;
        std::string body;
    } cases[] = {
        {"", Lines({"<HR>", "<BR>", "<BR>", "<HR>", "<CENTER> Created on"})},
        {Lines({"  ' only"}), Lines({"<HR>", "<BR>", "  ' only<BR>", "<BR>", "<HR>", "<CENTER> Created on"})},
    };
    for (const auto& c : cases) {
        const std::string page = Render(c.input);
        EXPECT_EQ(page.rfind("<HTML>\r\n", 0), 0u) << page;
        EXPECT_NE(page.find("<TITLE>frmMain</TITLE>"), std::string::npos) << page;
        EXPECT_NE(page.find(c.body.substr(0, c.body.size() - 2)), std::string::npos) << page;
    }
}

TEST_F(RenderPass, ModulePagesAreTitledByTheirFileAndNamesAreNeverMarkup) {
    t.ctx.FileKind = "MOD";
    t.ctx.ModuleTable[1] = "UTIL.BAS";
    EXPECT_NE(Render(Lines({"a", "b"})).find("<TITLE>UTIL.BAS</TITLE>"), std::string::npos);
    t.ctx.FileKind = "FRM";
    t.ctx.FormTable[1] = {"", "A&B.FRM", "</TITLE><script>x</script>"};
    const std::string page = Render(Lines({"a", "b"}));
    EXPECT_NE(page.find("<TITLE>&lt/TITLE&gt&ltscript&gtx&lt/script&gt</TITLE>"), std::string::npos) << page;
    EXPECT_NE(page.find(">A&ampB.FRM - &lt/TITLE&gt"), std::string::npos) << page;
}

// 1 before the first line, then how far through the input each line has got.
TEST_F(RenderPass, ProgressRisesToOneHundred) {
    std::string input;
    for (int i = 0; i < 100; ++i) input += "line number " + std::to_string(i) + "\r\n";
    Render(input);
    ASSERT_GE(t.display.progress.size(), 3u);
    EXPECT_EQ(t.display.progress.front(), 1);
    EXPECT_EQ(t.display.progress.back(), 100);
    for (size_t i = 2; i < t.display.progress.size(); ++i) EXPECT_GE(t.display.progress[i], t.display.progress[i - 1]);
}

}  // namespace
}  // namespace pellorin
