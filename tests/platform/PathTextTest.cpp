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

}  // namespace
}  // namespace pellorin
