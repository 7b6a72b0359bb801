#include "pages/PageFrame.h"

namespace pellorin {

namespace {
constexpr std::string_view kBodyLine = "<BODY><BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">";
constexpr std::string_view kCodeLine = "<CODE>";
}  // namespace

void WritePageHeader(TextWriter& page, Clock& clock, std::string_view version, std::string_view title,
                     std::string_view heading, FrameOrder order, std::string_view charset) {
    const std::string signature = SignatureTime(clock.Now());
    page.WriteLine("<HTML>");
    page.WriteLine("<!-- Created on " + signature + " Using Pellorin Version " + std::string(version) +
                   " By Tovander-->");
    page.WriteLine("<HEAD>");
    if (!charset.empty()) {
        page.WriteLine("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=" + std::string(charset) + "\">");
    }
    page.WriteLine("<TITLE>" + std::string(title) + "</TITLE>");
    page.WriteLine("</HEAD>");
    const bool bodyFirst = order == FrameOrder::BodyThenCode;
    page.WriteLine(bodyFirst ? kBodyLine : kCodeLine);
    page.WriteLine(bodyFirst ? kCodeLine : kBodyLine);
    page.WriteLine("<LEFT><H2><FONT FACE=\"ARIAL\" SIZE=\"5\">" + std::string(heading) + "</FONT></H2></LEFT>");
    page.WriteLine("<HR>");
}

void WritePageFooter(TextWriter& page, Clock& clock, std::string_view version) {
    const std::string signature = SignatureTime(clock.Now());
    page.WriteLine("<BR>");
    page.WriteLine("<HR>");
    page.WriteLine("<CENTER> Created on " + signature + " using Pellorin Version " + std::string(version) +
                   "</CENTER>");
    page.WriteLine("<CENTER> By Tovander</CENTER>");
    page.WriteLine("<BR>");
    page.WriteLine("</BODY>");
    page.WriteLine("</HTML>");
}

}  // namespace pellorin
