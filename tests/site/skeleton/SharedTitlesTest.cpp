// A title that many links to one place repeat is written once and given back to them as the page
// loads; the scanner of the tests gives it back as the page's script does.
#include <gtest/gtest.h>

#include "site/HtmlScan.h"
#include "site/skeleton/SharedTitles.h"

namespace pellorin::site {
namespace {

const std::string kHead = "<!DOCTYPE html>\n<body>\n";
const std::string kEnd = "</body>\n</html>\n";

std::string Shared(const std::string& body) {
    std::string page = "before\n" + kHead + body + kEnd;
    ShareRepeatedTitles(page, 7, "../titles.js");
    EXPECT_TRUE(page.starts_with("before\n" + kHead)) << "what comes before the page is left alone";
    return page.substr(7);
}

// The titles of the links of `html` as the browser shows them once the page's scripts ran.
std::vector<std::string> TitlesShown(const std::string& html) {
    std::vector<std::string> titles;
    for (const testing::ScannedLink& link : testing::ScanPage(html).links) titles.push_back(link.href + " " + link.title);
    return titles;
}

struct Case {
    const char* name;
    std::string body;
    bool shared;  // whether the page is written otherwise
};

class SharedTitles : public ::testing::TestWithParam<Case> {};

TEST_P(SharedTitles, GiveEveryLinkTheTitleItHad) {
    const std::string page = kHead + GetParam().body + kEnd;
    const std::string shared = Shared(GetParam().body);
    EXPECT_EQ(TitlesShown(shared), TitlesShown(page)) << shared;
    EXPECT_EQ(shared != page, GetParam().shared) << shared;
    if (GetParam().shared) {
        EXPECT_LT(shared.size(), page.size());
        EXPECT_NE(shared.find("</template>\n<script src=\"../titles.js\"></script>\n</body>"), std::string::npos) << shared;
    }
}

const std::string kUse = "<a href=\"#sym-Total\" title=\"Public Function Total() As Long \xE2\x80\x94 Util.bas:12\">Total</a>";

INSTANTIATE_TEST_SUITE_P(
    Pages, SharedTitles,
    ::testing::Values(
        Case{"UsesOfOneSymbol", kUse + " + " + kUse + " + " + kUse, true},
        Case{"ADefinitionOfAnotherTitleKeepsIt",
             "<a class=\"def\" href=\"#sym-Total\" id=\"sym-Total\" title=\"3 uses\">Total</a>" + kUse + kUse + kUse, true},
        Case{"ALinkWithoutATitleLeavesThePlaceAsItIs", "<a href=\"#sym-Total\">Total</a>" + kUse + kUse, false},
        Case{"TitlesSaidOnce", kUse + "<a href=\"#L3\" title=\"Util.bas:3\">3</a>", false},
        Case{"LinksWithoutTitles", "<a href=\"#L3\">3</a><a href=\"#L3\">3</a><svg><a href=\"#ctl-cmdOK\"></a></svg>", false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellorin::site
