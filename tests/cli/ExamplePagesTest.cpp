// The example projects converted by the command line, page by page against the expected
// pages in tests/golden, and every link of the set followed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"
#include "support/PageLinks.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOutToken = "/out";

struct Example {
    const char* name;
    const char* project;
    std::size_t leastLinks;  // that its pages hold at least: the pages link what they should
};

// The pages of one conversion, by their path under the output directory, with the output
// directory itself written as /out so that the pages compare across machines.
using PageSet = std::map<std::string, std::string>;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct Conversion {
    int status = -1;
    std::string out;
    PageSet pages;
};

Conversion Convert(const Example& example, const std::string& outDir) {
    setenv("SOURCE_DATE_EPOCH", "889538709", 1);
    const std::string project = std::string(PELLORIN_SOURCE_DIR) + "/examples/" + example.project;
    std::string program = "pellorin";
    std::vector<char*> argv{program.data(), const_cast<char*>(project.c_str()), const_cast<char*>(outDir.c_str())};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    PosixFileSystem disk;
    Conversion conversion;
    conversion.status = RunCommandLine(3, argv.data(), disk, out, err, false);
    unsetenv("SOURCE_DATE_EPOCH");
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;) conversion.out += static_cast<char>(c);
    std::fclose(out);
    std::fclose(err);
    conversion.out = Replaced(conversion.out, outDir, kOutToken);
    for (const auto& entry : fs::recursive_directory_iterator(outDir)) {
        if (!entry.is_regular_file()) continue;
        conversion.pages[fs::relative(entry.path(), outDir).string()] =
            Replaced(testing::ReadBytes(entry.path().string()), outDir, kOutToken);
    }
    return conversion;
}

class ExamplePages : public ::testing::TestWithParam<Example> {
protected:
    static void SetUpTestSuite() { directory_ = new testing::TempDirectory; }
    static void TearDownTestSuite() {
        delete directory_;
        conversions_.clear();
    }

    const Conversion& Converted() {
        auto found = conversions_.find(GetParam().name);
        if (found == conversions_.end()) {
            found = conversions_.emplace(GetParam().name, Convert(GetParam(), directory_->Path() + "/" + GetParam().name))
                        .first;
        }
        return found->second;
    }

private:
    static testing::TempDirectory* directory_;
    static std::map<std::string, Conversion> conversions_;
};

testing::TempDirectory* ExamplePages::directory_ = nullptr;
std::map<std::string, Conversion> ExamplePages::conversions_;

TEST_P(ExamplePages, ConvertCleanly) {
    const Conversion& conversion = Converted();
    EXPECT_EQ(conversion.status, kClean);
    // The clock is read in whole seconds, so a quick run that crosses one takes 0:00:01.
    EXPECT_TRUE(std::regex_search(conversion.out, std::regex("\nConversion completed !!\n\nElapsed time is 0:00:0[01]\n\n"
                                                             "Point your browser to the file /out/0\\.htm to view your code\n")))
        << conversion.out;
}

// Set PELLORIN_BLESS=1 to write the pages of this run as the expected ones, then read every
// changed line before committing it.
TEST_P(ExamplePages, MatchTheExpectedPagesByteForByte) {
    const Conversion& conversion = Converted();
    const fs::path golden = fs::path(PELLORIN_SOURCE_DIR) / "tests" / "golden" / GetParam().name;
    if (std::getenv("PELLORIN_BLESS") != nullptr) {
        fs::remove_all(golden);
        for (const auto& [name, bytes] : conversion.pages) testing::WriteBytes((golden / name).string(), bytes);
        GTEST_SKIP() << "blessed " << golden;
    }
    std::set<std::string> expected;
    for (const auto& entry : fs::recursive_directory_iterator(golden)) {
        if (entry.is_regular_file()) expected.insert(fs::relative(entry.path(), golden).string());
    }
    std::set<std::string> written;
    for (const auto& [name, bytes] : conversion.pages) written.insert(name);
    EXPECT_EQ(written, expected);
    for (const auto& [name, bytes] : conversion.pages) {
        if (expected.count(name) == 0) continue;
        const std::string wanted = testing::ReadBytes((golden / name).string());
        EXPECT_TRUE(bytes == wanted) << name << " differs from " << (golden / name).string();
    }
}

struct Link {
    std::string page;
    std::string target;  // the page the link leads to, under the output directory
    std::string anchor;
    std::string text;
};

std::vector<Link> LinksOf(const PageSet& pages) {
    std::vector<Link> links;
    for (const auto& [name, text] : pages) {
        for (const testing::Href& found : testing::HrefsOf(text)) {
            const std::string& href = found.href;
            Link link{name, name, "", found.text};
            const size_t hash = href.find('#');
            if (hash != 0) {
                link.target = Replaced(href.substr(0, hash), "\\", "/");
                const std::string prefix = std::string("///") + kOutToken + "/";
                link.target = link.target.rfind(prefix, 0) == 0 ? link.target.substr(prefix.size()) : "?" + link.target;
            }
            if (hash != std::string::npos) link.anchor = href.substr(hash + 1);
            links.push_back(link);
        }
    }
    return links;
}

TEST_P(ExamplePages, EveryLinkLeadsToAPageOfTheSet) {
    const Conversion& conversion = Converted();
    const std::vector<Link> links = LinksOf(conversion.pages);
    EXPECT_GT(links.size(), GetParam().leastLinks);
    for (const Link& link : links) {
        EXPECT_EQ(conversion.pages.count(link.target), 1u) << link.page << " links to " << link.target;
    }
}

// An anchor link may miss only where the code itself leaves no target: a call spelled in
// another letter case than the definition, or a command button without a Click procedure.
TEST_P(ExamplePages, AnchorLinksMissOnlyWhereTheCodeHasNoTarget) {
    const Conversion& conversion = Converted();
    std::map<std::string, std::set<std::string>> anchors;
    for (const auto& [name, text] : conversion.pages) anchors[name] = testing::AnchorsOf(text);
    int dangling = 0;
    for (const Link& link : LinksOf(conversion.pages)) {
        if (link.anchor.empty() || conversion.pages.count(link.target) == 0) continue;
        const std::set<std::string>& targets = anchors[link.target];
        if (targets.count(link.anchor) > 0) continue;
        ++dangling;
        const bool layoutPage = std::isdigit(static_cast<unsigned char>(link.page[0])) && link.page.find("_mod") == std::string::npos;
        EXPECT_FALSE(layoutPage) << "event link " << link.anchor << " on " << link.page;
        EXPECT_TRUE(testing::LeftWithoutTargetByTheCode(link.anchor, link.text, targets)) << link.page << ": #" << link.anchor;
    }
    std::cout << "[ " << GetParam().name << " ] anchor links without a target: " << dangling << "\n";
    RecordProperty("dangling_anchor_links", dangling);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExamplePages,
                         ::testing::Values(Example{"vb3", "vb3/STOCK.MAK", 100}, Example{"vb4", "vb4/Orders.vbp", 100},
                                           Example{"vb6", "vb6/Shop.vbp", 10}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pellorin
