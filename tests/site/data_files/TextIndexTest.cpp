// The full-text index: each line's text with where its strings and comment are, in the units a
// script counts; the trigrams lines are found by; and the whole index within twice the source.
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "platform/MemoryFileSystem.h"
#include "platform/PosixFileSystem.h"
#include "site/data_files/TextIndex.h"
#include "site/data_files/TextLines.h"
#include "site/skeleton/Site.h"
#include "support/Lines.h"
#include "support/SyntheticProject.h"
#include "support/TempDirectory.h"

namespace pellorin::site {
namespace {

struct LineCase {
    const char* name;
    std::string line;  // of a module, in windows-1252
    std::string entry;
};

class TextLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(TextLine, HoldsTheTextAndWhereItsStringsAndCommentAre) {
    MemoryFileSystem fs;
    fs.AddFile("/p/P.vbp", pellorin::testing::Lines({"Module=M; M.bas"}));
    fs.AddFile("/p/M.bas", pellorin::testing::Lines({"Attribute VB_Name = \"M\"", GetParam().line}));
    model::ModelOptions options;
    options.codePage = "windows-1252";
    const model::ProjectModel project = model::BuildProjectModel(fs, "/p/P.vbp", options);
    TrigramSet trigrams;
    std::string entry;
    AppendTextLine(entry, project.files.at(0), 2, trigrams);
    EXPECT_EQ(entry, GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextLine,
    ::testing::Values(LineCase{"Code", "    x = x + 1", "\"    x = x + 1\","},
                      LineCase{"Comment", "' a comment", "[\"' a comment\",0],"},
                      LineCase{"RemComment", "Rem old", "[\"Rem old\",0],"},
                      LineCase{"StringThenComment", "s = \"It's\" ' note", "[\"s = \\\"It's\\\" ' note\",11,4,10],"},
                      LineCase{"TwoStrings", "a = \"x\" & \"y\"", "[\"a = \\\"x\\\" & \\\"y\\\"\",-1,4,7,10,13],"},
                      // é is two bytes of UTF-8 but one unit of UTF-16: the comment starts at 11
                      LineCase{"PlacesInUtf16Units", "s = \"Caf\xE9\" ' \xE9t\xE9",
                               "[\"s = \\\"Caf\xC3\xA9\\\" ' \xC3\xA9t\xC3\xA9\",11,4,10],"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(Trigrams, AreOfLowerCaseAsciiWithOneStandInForAnyOtherUnit) {
    TrigramSet set;
    set.AddLine("AbC\xC3\xA9\xF0\x9F\x98\x80");  // "AbC", é, then a character UTF-16 writes in two units
    const std::vector<std::uint32_t> expected = {
        TrigramCode('a', 'b', 'c'), TrigramCode('b', 'c', kNotAscii), TrigramCode('c', kNotAscii, kNotAscii),
        TrigramCode(kNotAscii, kNotAscii, kNotAscii)};
    std::vector<std::uint32_t> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(set.Take(), sorted);
    set.AddLine("ab");
    EXPECT_TRUE(set.Take().empty()) << "a line shorter than three units, and nothing left from before";
}

TEST(TextIndexOfAGeneratedProject, TakesAtMostTwiceTheSourceWithShardsToNarrowEachSearch) {
    pellorin::testing::TempDirectory dir;
    const std::string projectFile = pellorin::testing::WriteSyntheticProject(dir.Path() + "/vb");
    PosixFileSystem disk;
    const model::ProjectModel project = model::BuildProjectModel(disk, projectFile);
    const Site site(project, PageBudget{});
    const TextIndex index(site, 0, model::ForEachInOrder);
    std::string all;
    index.AppendManifest(all);
    for (std::size_t n = 0; n < index.BlockCount(); ++n) index.AppendBlock(all, n);
    for (std::size_t n = 0; n < index.ShardCount(); ++n) index.AppendShard(all, n);
    EXPECT_LE(all.size(), 2 * index.SourceBytes());
    EXPECT_GT(index.SourceBytes(), 4'000'000u);
    EXPECT_GT(index.ShardCount(), 1u);
    EXPECT_GT(index.BlockCount(), index.SourceBytes() / (2 * TextIndex::kBlockBytes));
}

}  // namespace
}  // namespace pellorin::site
