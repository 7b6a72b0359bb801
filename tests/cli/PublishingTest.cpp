// Pages made to be published: relative links that survive moving the folder, and a declared
// character set that leaves the source's bytes as they are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"
#include "support/CommandLineRun.h"
#include "support/PageLinks.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;

std::string Example(const std::string& project) { return std::string(PELLORIN_SOURCE_DIR) + "/examples/" + project; }

// The pages under `directory`, by their path below it, with the directory itself, which absolute
// links name, written as OUT.
std::map<std::string, std::string> PagesUnder(const std::string& directory) {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (!entry.is_regular_file()) continue;
        std::string bytes = testing::ReadBytes(entry.path().string());
        for (size_t at = bytes.find(directory); at != std::string::npos; at = bytes.find(directory, at)) {
            bytes.replace(at, directory.size(), "OUT");
        }
        pages[fs::relative(entry.path(), directory).string()] = bytes;
    }
    return pages;
}

int Convert(const std::vector<std::string>& arguments) {
    setenv("SOURCE_DATE_EPOCH", "889538709", 1);
    PosixFileSystem disk;
    const auto result = testing::RunPellorin(disk, "/", arguments);
    unsetenv("SOURCE_DATE_EPOCH");
    return result.status;
}

std::string PercentDecoded(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

class RelativeLinks : public ::testing::TestWithParam<const char*> {};

TEST_P(RelativeLinks, LeadToTheirPagesAfterTheFolderMoves) {
    testing::TempDirectory dir;
    ASSERT_EQ(Convert({"--relative-links", Example(GetParam()), dir.Path() + "/made"}), kClean);
    fs::rename(dir.Path() + "/made", dir.Path() + "/moved");
    const std::string root = dir.Path() + "/moved";
    const auto pages = PagesUnder(root);
    int followed = 0;
    for (const auto& [name, text] : pages) {
        EXPECT_EQ(text.find(dir.Path()), std::string::npos) << name << " names the folder it was made in";
        for (const testing::Href& link : testing::HrefsOf(text)) {
            EXPECT_EQ(link.href.find(':'), std::string::npos) << name << ": " << link.href;
            EXPECT_NE(link.href.rfind('/', 0), 0u) << name << ": " << link.href;
            EXPECT_EQ(link.href.find('\\'), std::string::npos) << name << ": " << link.href;
            const size_t hash = link.href.find('#');
            const std::string path = PercentDecoded(link.href.substr(0, hash));
            const std::string target =
                path.empty() ? name : (fs::path(name).parent_path() / path).lexically_normal().string();
            ASSERT_TRUE(pages.count(target)) << name << " links to " << link.href;
            ++followed;
            if (hash == std::string::npos) continue;
            const std::string anchor = link.href.substr(hash + 1);
            const auto anchors = testing::AnchorsOf(pages.at(target));
            EXPECT_TRUE(anchors.count(anchor) || testing::LeftWithoutTargetByTheCode(anchor, link.text, anchors))
                << name << " links to " << link.href;
        }
    }
    EXPECT_GT(followed, 100);
}

INSTANTIATE_TEST_SUITE_P(Examples, RelativeLinks, ::testing::Values("vb3/STOCK.MAK", "vb4/Orders.vbp"),
                         [](const auto& info) { return std::string(info.param).substr(0, 3); });

// Every page declares the character set, at the start of its head, and nothing else changes.
TEST(Charset, IsDeclaredOnEveryPageAndTheSourceBytesPassThrough) {
    testing::TempDirectory dir;
    const std::string project = Example("sjis/Kanji.vbp");
    ASSERT_EQ(Convert({project, dir.Path() + "/plain"}), kClean);
    ASSERT_EQ(Convert({"--charset", "windows-1252", project, dir.Path() + "/named"}), kClean);
    ASSERT_EQ(Convert({"--charset", "auto", project, dir.Path() + "/detected"}), kClean);
    const auto plain = PagesUnder(dir.Path() + "/plain");
    const std::string comment = "\x8c\xda\x8b\x71";  // the first two characters of the form's caption
    ASSERT_NE(plain.at("frmkanji.htm").find(comment), std::string::npos) << "the Shift-JIS bytes stand as they are";
    for (const auto& [run, charset] : {std::pair{"named", "windows-1252"}, std::pair{"detected", "shift_jis"}}) {
        const auto declared = PagesUnder(dir.Path() + "/" + run);
        ASSERT_EQ(declared.size(), plain.size());
        const std::string meta = "<HEAD>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=" +
                                 std::string(charset) + "\">\r\n";
        for (const auto& [name, bytes] : declared) {
            const size_t at = bytes.find(meta);
            ASSERT_NE(at, std::string::npos) << run << ": " << name;
            std::string without = bytes;
            without.erase(at + 8, meta.size() - 8);
            EXPECT_TRUE(without == plain.at(name)) << run << ": " << name << " differs beyond its META line";
        }
    }
}

TEST(Charset, ANameThatIsNotACharacterSetIsRefused) {
    testing::TempDirectory dir;
    EXPECT_EQ(Convert({"--charset", "x\"><script>", Example("sjis/Kanji.vbp"), dir.Path() + "/out"}), kRefused);
    EXPECT_FALSE(fs::exists(dir.Path() + "/out"));
}

}  // namespace
}  // namespace pellorin
