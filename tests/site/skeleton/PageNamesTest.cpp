// Page names and the links between pages: confined below the site, clash-free, relative.
#include <gtest/gtest.h>

#include "site/skeleton/Href.h"
#include "site/skeleton/PageNames.h"

namespace pellorin::site {
namespace {

struct HrefCase {
    const char* name;
    const char* from;
    const char* to;
    const char* fragment;
    const char* href;
};

class RelativeLinks : public ::testing::TestWithParam<HrefCase> {};

TEST_P(RelativeLinks, LeadFromPageToPage) {
    const HrefCase& c = GetParam();
    EXPECT_EQ(RelativeHref(c.from, c.to, c.fragment), c.href);
}

INSTANTIATE_TEST_SUITE_P(
    Site, RelativeLinks,
    ::testing::Values(HrefCase{"SameDirectory", "a.html", "b.html", "", "b.html"},
                      HrefCase{"IntoADirectory", "index.html", "Forms/frmMain.frm.html", "L3", "Forms/frmMain.frm.html#L3"},
                      HrefCase{"UpAndOver", "Forms/Sub/a.html", "Modules/b.html", "", "../../Modules/b.html"},
                      HrefCase{"SharedStart", "Forms/a.html", "Forms/Sub/b.html", "", "Sub/b.html"},
                      HrefCase{"PrefixOfAName", "Form/a.html", "Forms/b.html", "", "../Forms/b.html"},
                      HrefCase{"FragmentOnTheSamePage", "Forms/a.html", "Forms/a.html", "sym-Total", "#sym-Total"},
                      HrefCase{"ThePageItself", "Forms/a.html", "Forms/a.html", "", "a.html"},
                      HrefCase{"SpecialCharacters", "index.html", "My Forms/[old]#1 100%.frm.html", "",
                               "My%20Forms/%5Bold%5D%231%20100%25.frm.html"},
                      HrefCase{"AColonCannotStartAScheme", "index.html", "c:x.bas.html", "", "c%3Ax.bas.html"},
                      HrefCase{"Utf8Kept", "index.html", "\xE7\xAA\x97\xE5\x8F\xA3.frm.html", "",
                               "\xE7\xAA\x97\xE5\x8F\xA3.frm.html"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConfinedCase {
    const char* name;
    const char* entry;
    const char* path;
};

class ConfinedPaths : public ::testing::TestWithParam<ConfinedCase> {};

TEST_P(ConfinedPaths, StayBelowTheSite) { EXPECT_EQ(ConfinedPath(GetParam().entry), GetParam().path); }

INSTANTIATE_TEST_SUITE_P(
    Site, ConfinedPaths,
    ::testing::Values(ConfinedCase{"Plain", "frmMain.frm", "frmMain.frm"},
                      ConfinedCase{"Backslashes", "Forms\\Sub\\Deep.frm", "Forms/Sub/Deep.frm"},
                      ConfinedCase{"ClimbingOut", "..\\..\\Common\\util.bas", "Common/util.bas"},
                      ConfinedCase{"ClimbingInTheMiddle", "a\\..\\..\\b.bas", "a/b.bas"},
                      ConfinedCase{"Drive", "C:\\VB\\Drive.frm", "VB/Drive.frm"},
                      ConfinedCase{"Absolute", "/etc/passwd", "etc/passwd"},
                      ConfinedCase{"RepeatedAndDotSeparators", ".\\a\\\\b//c.bas", "a/b/c.bas"},
                      ConfinedCase{"NothingLeft", "..\\..", "file"},
                      ConfinedCase{"ControlCharacters", "a\x01\\..\x7f\\b\x1b.bas", "a_/.._/b_.bas"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageNamer, NamesDifferInMoreThanLetterCaseAndDirectoriesKeepTheirFirstSpelling) {
    PageNamer namer;
    EXPECT_EQ(namer.Claim("index.html", ""), "index.html");
    EXPECT_EQ(namer.Claim("INDEX", ".html"), "INDEX-2.html");
    EXPECT_EQ(namer.Claim("Forms/a.frm", ".html"), "Forms/a.frm.html");
    EXPECT_EQ(namer.Claim("forms/A.FRM", ".html"), "Forms/A.FRM-2.html");
    EXPECT_EQ(namer.Claim("FORMS/sub/b.frm", ".html"), "Forms/sub/b.frm.html");
    EXPECT_EQ(namer.Claim("forms/SUB/c.frm", ".html"), "Forms/sub/c.frm.html");
    EXPECT_TRUE(namer.Taken("FORMS/A.FRM.HTML"));
}

TEST(PageNamer, APageAndADirectoryNeverShareAName) {
    PageNamer namer;
    EXPECT_EQ(namer.Claim("index.html", ""), "index.html");
    EXPECT_EQ(namer.Claim("index.html/x.bas", ".html"), "index.html-2/x.bas.html");
    EXPECT_EQ(namer.Claim("INDEX.HTML/y.bas", ".html"), "index.html-2/y.bas.html");
    EXPECT_EQ(namer.Claim("Forms/a.frm", ".html"), "Forms/a.frm.html");
    EXPECT_EQ(namer.Claim("forms", ""), "forms-2");
}

TEST(PageNamer, NumbersCountOnForEachName) {
    PageNamer namer;
    EXPECT_EQ(namer.Claim("a", ".html"), "a.html");
    EXPECT_EQ(namer.Claim("a", ".html"), "a-2.html");
    EXPECT_EQ(namer.Claim("a-3", ".html"), "a-3.html");
    EXPECT_EQ(namer.Claim("a", ".html"), "a-4.html");
    EXPECT_EQ(namer.Claim("a-2", ".html"), "a-2-2.html");
    EXPECT_EQ(namer.Claim("A", ".html"), "A-5.html");
}

// A list's parts are claimed at once and still keep every other page off their names.
TEST(PageNamer, NumberedNamesClaimedAtOnceAreTakenToTheLast) {
    PageNamer namer;
    EXPECT_EQ(namer.Claim("Lib/dead-code.html", ""), "Lib/dead-code.html");
    namer.ClaimNumbered("lib/dead-code", ".html", 5);
    for (const char* taken : {"Lib/dead-code-2.html", "LIB/DEAD-CODE-5.HTML"}) EXPECT_TRUE(namer.Taken(taken)) << taken;
    for (const char* free : {"Lib/dead-code-6.html", "Lib/dead-code-1.html", "Lib/dead-code-02.html", "Lib/dead-code-.html",
                             "Lib/dead-code-3.htm", "dead-code-3.html", "Lib/dead-code-3x.html"}) {
        EXPECT_FALSE(namer.Taken(free)) << free;
    }
    EXPECT_EQ(namer.Claim("lib/dead-code", ".html"), "Lib/dead-code-6.html");
    EXPECT_EQ(namer.Claim("Lib/dead-code-4", ".html"), "Lib/dead-code-4-2.html");
    EXPECT_EQ(namer.Claim("Lib/dead", ".html"), "Lib/dead.html");
}

TEST(PageNamer, AGroupMembersDirectoryIsNeverEmptyOrAnothersName) {
    PageNamer namer;
    namer.Claim("index.html", "");
    EXPECT_EQ(namer.ClaimDirectory(""), "project/");
    EXPECT_EQ(namer.ClaimDirectory("Lib"), "Lib/");
    EXPECT_EQ(namer.ClaimDirectory("lib"), "lib-2/");
    EXPECT_EQ(namer.ClaimDirectory("index.html"), "index.html-2/");
    EXPECT_EQ(namer.Claim("Lib/index.html", ""), "Lib/index.html");
}

// Names of any length keep every component within the limit, and two long names alike but at
// their end stay apart.
TEST(PageNamer, LongNamesAreShortenedWithAHash) {
    PageNamer namer;
    const std::string longPart(300, 'x');
    const std::string first = namer.Claim(ConfinedPath(longPart + "\\" + longPart + "1.frm"), ".design.html");
    const std::string second = namer.Claim(ConfinedPath(longPart + "\\" + longPart + "2.frm"), ".design.html");
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        for (const std::string& part : PathParts(name)) EXPECT_LE(part.size(), kMostComponentBytes) << name;
        EXPECT_TRUE(name.ends_with(".design.html")) << name;
    }
    EXPECT_EQ(PathParts(first).front(), PathParts(second).front());
}

}  // namespace
}  // namespace pellorin::site
