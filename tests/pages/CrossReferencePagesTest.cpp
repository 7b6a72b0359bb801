#include "pages/CrossReferencePages.h"

#include <gtest/gtest.h>

#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

// The body of a page: what stands between the header's "<HR>" and the footer.
std::string Body(const std::string& page) {
    const size_t start = page.find("<HR>\r\n") + 6;
    const size_t end = page.rfind("<BR>\r\n<HR>\r\n<CENTER> Created on");
    return page.substr(start, end - start);
}

class CrossReferences : public ::testing::Test {
protected:
    explicit CrossReferences(NamingPolicy naming = WindowsNaming(), std::string outDir = "C:\\OUT\\")
        : t(naming) {
        t.fs.AddDirectory(outDir);
        t.ctx.OutDir = outDir;
        t.ctx.LinkPrefix = naming.LinkPrefixFor(outDir);
        t.ctx.FormCount = 3;
        t.ctx.FormTable[1] = {"", "FORM1.FRM", "Form1"};
        t.ctx.FormTable[2] = {"", "FORMS\\MAIN.FRM", "frmMain"};
        t.ctx.FormTable[3] = {"", "MAIN.FRM", "frmMain3"};
        t.ctx.FormListingBase[1] = "FORM1";
        t.ctx.FormListingBase[2] = "FORMS\\MAIN";
        t.ctx.FormListingBase[3] = "MAIN";
        t.ctx.ModuleCount = 2;
        t.ctx.ModuleTable[1] = "UTIL.BAS";
        t.ctx.ModuleTable[2] = "HELP.BAS";
        t.ctx.GlobalSubCount = 2;
        t.ctx.GlobalSubTable[1] = {"Unused", 1};
        t.ctx.GlobalSubTable[2] = {"ShowHelp", 2};
        t.ctx.GlobalFunctionCount = 1;
        t.ctx.GlobalFunctionTable[1] = {"GetValue", "1"};
    }
    void Refer(int procedureKindSub, int procedure, std::initializer_list<int> forms) {
        auto& slots = procedureKindSub ? t.ctx.SubRefForms : t.ctx.FunctionRefForms;
        auto& next = procedureKindSub ? t.ctx.SubRefNext : t.ctx.FunctionRefNext;
        for (int form : forms) {
            slots[next[procedure]][procedure] = static_cast<std::int16_t>(form);
            ++next[procedure];
        }
    }
    TestHost t;
};

TEST_F(CrossReferences, GlobalReferencesListSubsThenFunctionsWithTheirCallingForms) {
    Refer(1, 2, {1, 3});
    Refer(0, 1, {2});
    WriteCrossReferencePages(t.ctx, t.host);
    const std::string page = t.File("C:\\OUT\\X1.HTM");
    EXPECT_NE(page.find(Lines({"<TITLE>GLOBAL Procedures/Functions Referenced By...</TITLE>", "</HEAD>", "<CODE>",
                               "<BODY><BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">",
                               "<LEFT><H2><FONT FACE=\"ARIAL\" SIZE=\"5\">GLOBAL Procedures/Functions Referenced "
                               "By...</FONT></H2></LEFT>"})),
              std::string::npos);
    EXPECT_EQ(Body(page), Lines({"<BR>", "<A HREF=\"///c:\\out\\2_mod.htm#ShowHelp\">ShowHelp</A> (HELP.BAS)<BR>",
                                 "........<A HREF=\"///c:\\out\\1.htm\">FORM1.FRM</A><BR>",
                                 "........<A HREF=\"///c:\\out\\3.htm\">MAIN.FRM</A><BR>", "<BR>",
                                 "<A HREF=\"///c:\\out\\1_mod.htm#GetValue\">GetValue</A> (UTIL.BAS)<BR>",
                                 "........<A HREF=\"///c:\\out\\2.htm\">FORMS\\MAIN.FRM</A><BR>"}));
}

TEST_F(CrossReferences, CalledByListsEachFormsCallsMixedInTheOrderMet) {
    t.ctx.CallNames[1][2] = "Refresh";
    t.ctx.CallNames[2][2] = "ShowHelp";
    t.ctx.CallModules[2][2] = 2;
    t.ctx.CallNames[1][3] = "Local&ampOdd";
    WriteCrossReferencePages(t.ctx, t.host);
    const std::string page = t.File("C:\\OUT\\X2.HTM");
    EXPECT_NE(page.find("<TITLE> Procedures/Functions Called By...</TITLE>"), std::string::npos);
    EXPECT_NE(page.find("SIZE=\"5\">Procedures/Functions Called By...</FONT>"), std::string::npos);
    EXPECT_EQ(Body(page), Lines({"<BR>", "<A HREF=\"///c:\\out\\2.htm\">FORMS\\MAIN.FRM</A><BR>",
                                 "........<A HREF=\"///c:\\out\\forms\\main.htm#Refresh\">Refresh</A> (LOCAL)<BR>",
                                 "........<A HREF=\"///c:\\out\\2_mod.htm#ShowHelp\">ShowHelp</A> (HELP.BAS)<BR>",
                                 "<BR>", "<A HREF=\"///c:\\out\\3.htm\">MAIN.FRM</A><BR>",
                                 "........<A HREF=\"///c:\\out\\main.htm#Local&ampOdd\">Local&ampOdd</A> (LOCAL)<BR>"}));
}

TEST_F(CrossReferences, TheIndexPageLinksTheFirstFormAndTheTwoPages) {
    t.ctx.ProjectFileName = "Sales.vbp";
    WriteCrossReferencePages(t.ctx, t.host);
    const std::string page = t.File("C:\\OUT\\0.HTM");
    EXPECT_NE(page.find("<TITLE> PROJECT SALES.VBP</TITLE>"), std::string::npos);
    EXPECT_NE(page.find("SIZE=\"5\"> Project Name - SALES.VBP</FONT></H2></LEFT>"), std::string::npos);
    EXPECT_EQ(Body(page),
              Lines({"<BR>", "<FONT FACE=\"ARIAL\" SIZE=\"5\"> 1. <A HREF=\"///c:\\out\\1.htm\"> Startup Form</A></FONT><BR>",
                     "<BR>",
                     "<FONT FACE=\"ARIAL\" SIZE=\"5\"> 2. <A HREF=\"///c:\\out\\x1.htm\"> Global Procedures/Functions "
                     "Referenced By...</A></FONT><BR>",
                     "<BR>",
                     "<FONT FACE=\"ARIAL\" SIZE=\"5\"> 3. <A HREF=\"///c:\\out\\x2.htm\"> Procedures/Functions Called "
                     "By...</A></FONT><BR>",
                     "<BR>"}));
}

TEST_F(CrossReferences, WithNothingRecordedThePagesHoldTheirFrameAlone) {
    WriteCrossReferencePages(t.ctx, t.host);
    EXPECT_EQ(Body(t.File("C:\\OUT\\X1.HTM")), "");
    EXPECT_EQ(Body(t.File("C:\\OUT\\X2.HTM")), "");
    EXPECT_NE(t.File("C:\\OUT\\0.HTM").find("<TITLE> PROJECT </TITLE>"), std::string::npos);
}

TEST_F(CrossReferences, TablesAreNeverReadPastTheirCapacity) {
    for (int slot = 1; slot <= 100; ++slot) t.ctx.SubRefForms[slot][1] = 1;
    t.ctx.SubRefNext[1] = 101;
    t.ctx.FormCount = 101;
    t.ctx.FormTable[101] = {"", "F101.FRM", "f"};
    for (int k = 1; k <= 100; ++k) t.ctx.CallNames[k][1] = "P" + std::to_string(k);
    WriteCrossReferencePages(t.ctx, t.host);
    const std::string x1 = t.File("C:\\OUT\\X1.HTM");
    size_t lines = 0;
    for (size_t at = x1.find("1.htm\">FORM1.FRM"); at != std::string::npos; at = x1.find("1.htm\">FORM1.FRM", at + 1)) ++lines;
    EXPECT_EQ(lines, 100u);
    const std::string x2 = t.File("C:\\OUT\\X2.HTM");
    EXPECT_NE(x2.find("#P100\">P100</A>"), std::string::npos);
    EXPECT_EQ(x2.find("F101"), std::string::npos);
}

TEST_F(CrossReferences, AFailureAbandonsThePagesAfterItAndLeavesNoCutOffPage) {
    t.fs.Fail(FileOperation::WriteLine, "C:\\OUT\\X2.HTM", 3);
    EXPECT_THROW(WriteCrossReferencePages(t.ctx, t.host), RunTimeError);
    EXPECT_TRUE(t.fs.Contents("C:\\OUT\\X1.HTM").has_value());
    EXPECT_FALSE(t.fs.Contents("C:\\OUT\\X2.HTM").has_value());
    EXPECT_FALSE(t.fs.Contents("C:\\OUT\\0.HTM").has_value());
}

class PosixCrossReferences : public CrossReferences {
protected:
    PosixCrossReferences() : CrossReferences(PosixNaming(), "/home/u/Out/") {}
};

TEST_F(PosixCrossReferences, FilesAreNamedAsTheirLinksAndTheDirectoryKeepsItsCase) {
    Refer(1, 2, {1});
    t.ctx.CallNames[1][2] = "Refresh";
    WriteCrossReferencePages(t.ctx, t.host);
    EXPECT_EQ(Body(t.File("/home/u/Out/x1.htm")),
              Lines({"<BR>", "<A HREF=\"////home/u/Out/2_mod.htm#ShowHelp\">ShowHelp</A> (HELP.BAS)<BR>",
                     "........<A HREF=\"////home/u/Out/1.htm\">FORM1.FRM</A><BR>"}));
    EXPECT_NE(t.File("/home/u/Out/x2.htm").find("<A HREF=\"////home/u/Out/forms\\main.htm#Refresh\">"),
              std::string::npos);
    EXPECT_TRUE(t.fs.Contents("/home/u/Out/0.htm").has_value());
}

}  // namespace
}  // namespace pellorin
