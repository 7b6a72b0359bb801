// Inputs made to stretch the site: whatever the shape, the site stays within a bound that grows
// with the input and no faster, and it is written whole. The CTest timeout of these tests is what
// a run that grows with the square of its input would blow.
#include <gtest/gtest.h>

#include "platform/MemoryFileSystem.h"
#include "platform/SilentDisplay.h"
#include "site/SiteWriter.h"
#include "support/PathologicalProject.h"

namespace pellorin::site {
namespace {

using testing::Pathology;

const std::string kSource = "/home/someone/vb";
const std::string kOut = "/home/someone/site";

struct WrittenSite {
    std::size_t inputBytes = 0;
    std::size_t outputBytes = 0;
    std::map<std::string, std::string> files;  // below the output directory
    SiteOutcome outcome;
};

WrittenSite WriteGenerated(Pathology pathology, int size, const PageBudget& budget = {}) {
    const testing::GeneratedProject project = testing::MakePathologicalProject(pathology, size, kSource);
    MemoryFileSystem fs;
    for (const auto& [path, text] : project.files) fs.AddFile(path, text);
    fs.AddDirectory(kOut);
    SilentDisplay display;
    SiteRequest request;
    request.project = project.projectFile;
    request.outDir = kOut;
    request.workers = 2;
    request.budget = budget;
    WrittenSite site;
    site.outcome = WriteSite(fs, display, request);
    site.inputBytes = project.Bytes();
    for (const std::string& name : fs.FileNames()) {
        if (!name.starts_with(kOut + "/")) continue;
        std::string text = *fs.Contents(name);
        site.outputBytes += text.size();
        site.files[name.substr(kOut.size() + 1)] = std::move(text);
    }
    return site;
}

std::size_t Bound(std::size_t inputBytes) { return 12 * inputBytes + 20'000'000; }

struct Row {
    Pathology pathology;
    int size;  // the site of twice this is made too
};

void PrintTo(const Row& row, std::ostream* out) { *out << testing::PathologyName(row.pathology) << " of " << row.size; }

class PathologicalInput : public ::testing::TestWithParam<Row> {};

// Within the bound at the size and at twice it, and no more than about twice as big at twice
// the size: an output that grows faster than its input shows here long before it nears the bound.
TEST_P(PathologicalInput, StaysWithinTheBoundAndGrowsInProportion) {
    const WrittenSite small = WriteGenerated(GetParam().pathology, GetParam().size);
    const WrittenSite large = WriteGenerated(GetParam().pathology, 2 * GetParam().size);
    for (const WrittenSite* site : {&small, &large}) {
        EXPECT_TRUE(site->outcome.Clean()) << site->outcome.log.Failures().front().reason;
        EXPECT_LE(site->outputBytes, Bound(site->inputBytes)) << site->inputBytes << " bytes in";
        EXPECT_EQ(site->files.count("index.html"), 1u);
    }
    const double inputGrowth = static_cast<double>(large.inputBytes) / static_cast<double>(small.inputBytes);
    EXPECT_LE(static_cast<double>(large.outputBytes), 1.25 * inputGrowth * static_cast<double>(small.outputBytes) + 200'000)
        << small.outputBytes << " bytes out of " << small.inputBytes << ", " << large.outputBytes << " of "
        << large.inputBytes;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PathologicalInput,
                         ::testing::Values(Row{Pathology::LongDeclarationLine, 3000}, Row{Pathology::LongLineOfUses, 7000},
                                           Row{Pathology::BigModule, 400}, Row{Pathology::ManyHandlers, 2000},
                                           Row{Pathology::ManyProcedures, 4000}, Row{Pathology::DeepBegin, 6000},
                                           Row{Pathology::DeepIf, 5000}, Row{Pathology::DeepBlocksAndCalls, 5000},
                                           Row{Pathology::LongAndOddNames, 40}),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return testing::PathologyName(info.param.pathology) + "_" + std::to_string(info.param.size);
                         });

// Shapes at sizes whose whole site would outgrow the bound: it is kept all the same, by leaving
// out whole files for notes that the index names, the code of the shape among what is kept.
class PathologicalInputOverTheBound : public ::testing::TestWithParam<Row> {};

TEST_P(PathologicalInputOverTheBound, IsKeptWithinItByLeavingOutWholeFiles) {
    PageBudget unbounded;
    unbounded.outputAllowance = std::size_t{1} << 40;
    const WrittenSite whole = WriteGenerated(GetParam().pathology, GetParam().size, unbounded);
    ASSERT_GT(whole.outputBytes, Bound(whole.inputBytes)) << "a size at which the bound bites";
    const WrittenSite site = WriteGenerated(GetParam().pathology, GetParam().size);
    EXPECT_TRUE(site.outcome.Clean());
    EXPECT_LE(site.outputBytes, Bound(site.inputBytes)) << site.inputBytes << " bytes in";
    EXPECT_GT(site.outcome.leftOut, 0u);
    EXPECT_EQ(site.files.size(), whole.files.size()) << "every file, whole or as a note";
    std::size_t notes = 0;
    for (const auto& [path, bytes] : site.files) notes += bytes != whole.files.at(path) && path != "index.html";
    EXPECT_EQ(notes, site.outcome.leftOut);
    EXPECT_NE(site.files.at("index.html").find("<p class=\"left-out\"><b>" + std::to_string(notes) + " files were left out"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PathologicalInputOverTheBound,
                         ::testing::Values(Row{Pathology::ManyProcedures, 20'000}, Row{Pathology::ManyHandlers, 25'000},
                                           Row{Pathology::DeepBegin, 50'000}),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return testing::PathologyName(info.param.pathology) + "_" + std::to_string(info.param.size);
                         });

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(DeepNesting, AHundredThousandNestedContainersAllGetTheirEntry) {
    const WrittenSite site = WriteGenerated(Pathology::DeepBegin, 100'000);
    ASSERT_TRUE(site.outcome.Clean());
    ASSERT_EQ(site.files.count("Deep.frm.design.html"), 1u);
    const std::string& page = site.files.at("Deep.frm.design.html");
    EXPECT_EQ(Count(page, "<li class=\"control\""), 100'000u);
    EXPECT_EQ(Count(page, "<ul class=\"tree\">"), Count(page, "</ul>\n") - Count(page, "<ul class=\"elements\">"));
    EXPECT_NE(page.find("id=\"ctl-pic99999\""), std::string::npos);
}

TEST(DeepNesting, TenThousandNestedIfBlocksAreReadAndMeasured) {
    const WrittenSite site = WriteGenerated(Pathology::DeepIf, 10'000);
    ASSERT_TRUE(site.outcome.Clean());
    ASSERT_EQ(site.files.count("Deep.bas.html"), 1u);
    EXPECT_NE(site.files.at("metrics.html").find("Deepest"), std::string::npos);
    EXPECT_NE(site.files.at("xref.json").find("\"nesting\":10000"), std::string::npos);
}

TEST(DeepNesting, TenThousandNestedBlocksAndCallsAreReadAndLinked) {
    const WrittenSite site = WriteGenerated(Pathology::DeepBlocksAndCalls, 10'000);
    ASSERT_TRUE(site.outcome.Clean());
    ASSERT_EQ(site.files.count("Blocks.bas.html"), 1u);
    std::size_t links = 0;
    for (const auto& [path, page] : site.files) {
        if (path.starts_with("Blocks.bas")) links += Count(page, "#sym-Deeper\"");
    }
    EXPECT_GE(links, 10'001u) << "every call, however deep";
}

}  // namespace
}  // namespace pellorin::site
