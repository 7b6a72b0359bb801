// A previous site is removed on several threads: every file and directory of it goes, and
// nothing a link in it leads to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/TreeRemoval.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;
using testing::WriteBytes;

class TreeRemoval : public ::testing::TestWithParam<int> {};

TEST_P(TreeRemoval, TakesEverythingBelowAndNothingALinkLeadsTo) {
    testing::TempDirectory dir;
    const std::string tree = dir.Path() + "/site";
    for (int n = 0; n < 60; ++n) {
        WriteBytes(tree + "/d" + std::to_string(n % 7) + "/e" + std::to_string(n % 3) + "/f" + std::to_string(n), "x");
    }
    WriteBytes(tree + "/index.html", "x");
    fs::create_directories(tree + "/empty/deeper");
    WriteBytes(dir.Path() + "/outside/kept.html", "x");
    fs::create_directory_symlink(dir.Path() + "/outside", tree + "/d1/linked");
    fs::create_symlink(dir.Path() + "/outside/kept.html", tree + "/kept.html");

    RemoveTree(tree, GetParam());

    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_TRUE(fs::exists(dir.Path() + "/outside/kept.html"));
}

TEST_P(TreeRemoval, OfWhatIsNotThereDoesNothing) {
    testing::TempDirectory dir;
    RemoveTree(dir.Path() + "/missing", GetParam());
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(Workers, TreeRemoval, ::testing::Values(1, 4),
                         [](const auto& info) { return "With" + std::to_string(info.param); });

}  // namespace
}  // namespace pellorin
