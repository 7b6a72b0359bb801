#include "pages/PageFrame.h"

#include <gtest/gtest.h>

#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

const std::string kHeaderStart = Lines({"<HTML>", "<!-- Created on 10-Mar-98 2:05:09 PM Using Pellorin Version 1.0 By Tovander-->",
                                         "<HEAD>", "<TITLE>frmMain</TITLE>", "</HEAD>"});
const std::string kFooter = Lines({"<BR>", "<HR>", "<CENTER> Created on 10-Mar-98 2:05:10 PM using Pellorin Version 1.0</CENTER>",
                                   "<CENTER> By Tovander</CENTER>", "<BR>", "</BODY>", "</HTML>"});

// The clock moves a second after the header, so the two signatures differ.
std::string FramedPage(FrameOrder order, std::string_view title = "frmMain", std::string_view heading = "MAIN.FRM - frmMain") {
    TestHost t;
    t.fs.AddDirectory("C:\\OUT");
    auto page = t.fs.OpenWrite("C:\\OUT\\P.HTM");
    WritePageHeader(*page, t.pageClock, "1.0", title, heading, order);
    t.pageClock.Advance(1);
    WritePageFooter(*page, t.pageClock, "1.0");
    page->Close();
    return t.File("C:\\OUT\\P.HTM");
}

TEST(PageFrame, ListingPagesPutTheBodyLineFirst) {
    EXPECT_EQ(FramedPage(FrameOrder::BodyThenCode),
              kHeaderStart + Lines({"<BODY><BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">", "<CODE>",
                                    "<LEFT><H2><FONT FACE=\"ARIAL\" SIZE=\"5\">MAIN.FRM - frmMain</FONT></H2></LEFT>",
                                    "<HR>"}) +
                  kFooter);
}

TEST(PageFrame, CrossReferencePagesPutTheCodeLineFirst) {
    EXPECT_EQ(FramedPage(FrameOrder::CodeThenBody),
              kHeaderStart + Lines({"<CODE>", "<BODY><BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">",
                                    "<LEFT><H2><FONT FACE=\"ARIAL\" SIZE=\"5\">MAIN.FRM - frmMain</FONT></H2></LEFT>",
                                    "<HR>"}) +
                  kFooter);
}

TEST(PageFrame, EmptyTitleAndHeadingLeaveTheTagsTogether) {
    const std::string page = FramedPage(FrameOrder::CodeThenBody, "", "");
    EXPECT_NE(page.find("<TITLE></TITLE>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<FONT FACE=\"ARIAL\" SIZE=\"5\"></FONT></H2></LEFT>\r\n"), std::string::npos);
}

}  // namespace
}  // namespace pellorin
