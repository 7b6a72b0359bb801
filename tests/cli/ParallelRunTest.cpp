// Files converted side by side must give exactly what one worker gives: every page, every
// message in its order, the failure list and the exit status; the default pages and the site.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "platform/PosixFileSystem.h"
#include "support/CommandLineRun.h"
#include "support/SyntheticProject.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;

struct Output {
    testing::CommandLineResult result;
    std::map<std::string, std::string> pages;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A generated project with what goes wrong in real ones: a missing form, an entry too short to
// name a page, a form beyond its Subs' capacity and a module listed twice.
std::string TroubledProject(const std::string& directory) {
    testing::SyntheticShape shape;
    shape.linesPerFile = 300;
    const std::string project = testing::WriteSyntheticProject(directory, shape);
    std::string many = "VERSION 5.00\r\nBegin VB.Form frmMany \r\nEnd\r\n";
    for (int i = 1; i <= 305; ++i) many += "Sub Many" + std::to_string(i) + " ()\r\n    Many1\r\nEnd Sub\r\n";
    testing::WriteBytes(directory + "/Many.frm", many);
    std::ofstream(project, std::ios::app) << "Form=Gone.frm\r\nForm=A\r\nForm=Many.frm\r\nModule=Again; modules\\mod1.bas\r\n";
    return project;
}

Output Convert(const std::string& project, const std::string& out, int jobs, bool site) {
    setenv("SOURCE_DATE_EPOCH", "889538709", 1);
    PosixFileSystem disk;
    Output output;
    std::vector<std::string> words{"--jobs", std::to_string(jobs), project, out};
    if (site) words.insert(words.begin(), "--site");
    output.result = testing::RunPellorin(disk, "/", words);
    unsetenv("SOURCE_DATE_EPOCH");
    // The elapsed time is the clock's, not the conversion's.
    output.result.out = std::regex_replace(Replaced(output.result.out, out, "OUT"),
                                           std::regex("Elapsed time is [0-9:]+"), "Elapsed time is h:mm:ss");
    output.result.err = Replaced(output.result.err, out, "OUT");
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (entry.is_regular_file()) {
            output.pages[fs::relative(entry.path(), out).string()] = Replaced(testing::ReadBytes(entry.path().string()), out, "OUT");
        }
    }
    return output;
}

struct Case {
    const char* name;
    std::string (*project)(const std::string& directory);
    bool site = false;
};

class ParallelRun : public ::testing::TestWithParam<Case> {};

TEST_P(ParallelRun, GivesWhatOneWorkerGives) {
    testing::TempDirectory dir;
    const std::string project = GetParam().project(dir.Path() + "/vb");
    const bool site = GetParam().site;
    const Output one = Convert(project, dir.Path() + "/one", 1, site);
    ASSERT_GT(one.pages.size(), 5u);
    for (int jobs : {2, 3, 8}) {
        const Output many = Convert(project, dir.Path() + "/many" + std::to_string(jobs), jobs, site);
        EXPECT_EQ(many.result.status, one.result.status) << jobs;
        EXPECT_EQ(many.result.out, one.result.out) << jobs;
        EXPECT_EQ(many.result.err, one.result.err) << jobs;
        ASSERT_EQ(many.pages.size(), one.pages.size()) << jobs;
        for (const auto& [name, bytes] : one.pages) {
            EXPECT_TRUE(many.pages.count(name) && many.pages.at(name) == bytes) << name << " with " << jobs << " workers";
        }
    }
}

std::string Example(const char* project) { return std::string(PELLORIN_SOURCE_DIR) + "/examples/" + project; }

INSTANTIATE_TEST_SUITE_P(
    Projects, ParallelRun,
    ::testing::Values(Case{"vb3", [](const std::string&) { return Example("vb3/STOCK.MAK"); }},
                      Case{"vb4", [](const std::string&) { return Example("vb4/Orders.vbp"); }},
                      Case{"Generated", [](const std::string& d) { return testing::WriteSyntheticProject(d); }},
                      Case{"GeneratedWithFaults", TroubledProject},
                      Case{"vb4Site", [](const std::string&) { return Example("vb4/Orders.vbp"); }, true},
                      Case{"GeneratedSite", [](const std::string& d) { return testing::WriteSyntheticProject(d); }, true},
                      Case{"GeneratedWithFaultsSite", TroubledProject, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pellorin
