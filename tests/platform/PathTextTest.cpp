#include "platform/PathText.h"

#include <gtest/gtest.h>

namespace pellorin {
namespace {

TEST(PathText, AbsolutePathIsLexical) {
    const struct {
        const char* path;
        const char* absolute;
    } cases[] = {
        {"out", "/home/u/out"},
        {"out/", "/home/u/out"},
        {"./out//pages/", "/home/u/out/pages"},
        {"../shared/out", "/home/shared/out"},
        {"/tmp/a/../b", "/tmp/b"},
        {"/", "/"},
        {"..\\win\\out", "/home/win/out"},
    };
    for (const auto& c : cases) EXPECT_EQ(AbsolutePath(c.path, "/home/u"), c.absolute) << c.path;
}

// What a project names may climb or start anywhere; its parts joined again stay below.
TEST(PathText, ConfinedPartsNeverLeadUpOrAcross) {
    const struct {
        const char* path;
        std::vector<std::string_view> parts;
    } cases[] = {
        {"Forms\\Main.frm", {"Forms", "Main.frm"}},
        {"..\\..\\etc/passwd", {"etc", "passwd"}},
        {"C:\\VB\\.\\a.bas", {"VB", "a.bas"}},
        {"//server//share/", {"server", "share"}},
        {"..", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfinedParts(c.path), c.parts) << c.path;
}

// The names a run gives its temporary files and folders fit a file system's 255 bytes whatever the
// name beside them, and two long names do not meet in one.
TEST(PathText, HiddenNamesBesideALeafFitAndStayApart) {
    for (const char* suffix : {".part", ".pellorin-new"}) {
        EXPECT_EQ(HiddenNameBeside("site", suffix), std::string(".site") + suffix);
        const std::string a = HiddenNameBeside(std::string(255, 'a'), suffix);
        const std::string b = HiddenNameBeside(std::string(254, 'a') + "b", suffix);
        EXPECT_LE(a.size(), 255u);
        EXPECT_TRUE(a.starts_with(".aaa") && a.ends_with(suffix)) << a;
        EXPECT_NE(a, b);
    }
}

}  // namespace
}  // namespace pellorin
