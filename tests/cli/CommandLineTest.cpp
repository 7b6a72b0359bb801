#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/PosixFileSystem.h"
#include "support/CommandLineRun.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;
using Result = testing::CommandLineResult;

class CommandLine : public ::testing::Test {
protected:
    // Each run as a new process started in the test's directory.
    Result Run(std::vector<std::string> arguments) { return testing::RunPellorin(disk, dir.Path(), arguments); }

    void WriteProject() {
        testing::WriteBytes(dir.Path() + "/vb/Shop.vbp", "Form=Main.frm\r\nModule=Util; util.bas\r\n");
        testing::WriteBytes(dir.Path() + "/vb/MAIN.FRM", "VERSION 4.00\r\nBegin VB.Form frmMain \r\nEnd\r\n");
        testing::WriteBytes(dir.Path() + "/vb/Util.bas", "Sub Main ()\r\nEnd Sub\r\n");
    }

    std::string Completion(const std::string& outDir) const {
        return "  Number of files in project file        =  1\n  Number of modules in project file =  1\n"
               "Conversion completed !!\n\nElapsed time is 0:00:00\n\nPoint your browser to the file " +
               outDir + "/0.htm to view your code\n";
    }

    testing::TempDirectory dir;
    PosixFileSystem disk;
};

const std::string kUsage =
    "usage: pellorin [--jobs N] [--relative-links] [--charset NAME|auto] [--quiet] PROJECT OUTDIR\n"
    "       pellorin --site [--codepage NAME] [--root DIR] [--max-file-size SIZE] [--jobs N]\n"
    "                       [--quiet] PROJECT OUTDIR\n";

TEST_F(CommandLine, HelpVersionAndUsage) {
    const Result help = Run({"--help"});
    EXPECT_EQ(help.status, kClean);
    EXPECT_EQ(help.out.rfind(kUsage, 0), 0u);
    EXPECT_NE(help.out.find("With --site it writes the project site"), std::string::npos);
    EXPECT_EQ(Run({"--version"}).out, "pellorin 1.0\n");
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"a.vbp"}, {"a.vbp", "b", "c"}}) {
        const Result usage = Run(arguments);
        EXPECT_EQ(usage.status, kRefused);
        EXPECT_EQ(usage.err, kUsage);
    }
    const Result unknown = Run({"-x", "a.vbp", "out"});
    EXPECT_EQ(unknown.status, kRefused);
    EXPECT_EQ(unknown.err, "pellorin: unknown option -x\n" + kUsage);
    for (const auto& mixed : std::vector<std::vector<std::string>>{{"--site", "--relative-links", "a.vbp", "out"},
                                                                   {"--site", "--charset", "auto", "a.vbp", "out"},
                                                                   {"--codepage", "gbk", "a.vbp", "out"}}) {
        const Result refused = Run(mixed);
        EXPECT_EQ(refused.status, kRefused) << mixed[1];
        EXPECT_NE(refused.err.find("pellorin: "), std::string::npos) << mixed[1];
    }
}

TEST_F(CommandLine, ConvertsIntoANewDirectoryAndSaysWhere) {
    WriteProject();
    setenv("SOURCE_DATE_EPOCH", "889538709", 1);
    const Result result = Run({"vb/shop.VBP", "out/"});
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(result.status, kClean) << result.err;
    EXPECT_EQ(result.out.substr(0, 91), Completion(dir.Path() + "/out").substr(0, 91));
    EXPECT_EQ(result.err, "created output directory " + dir.Path() + "/out\n");
    for (const char* page : {"main.htm", "1.htm", "1_mod.htm", "x1.htm", "x2.htm", "0.htm"}) {
        EXPECT_TRUE(fs::exists(dir.Path() + "/out/" + page)) << page;
    }
    EXPECT_NE(testing::ReadBytes(dir.Path() + "/out/0.htm").find("<TITLE> PROJECT SHOP.VBP</TITLE>"), std::string::npos);
    EXPECT_NE(testing::ReadBytes(dir.Path() + "/out/main.htm").find("Created on 10-Mar-98 2:05:09 PM"), std::string::npos);
}

TEST_F(CommandLine, TheOutputDirectoryIsTheSameWithOrWithoutATrailingSlash) {
    WriteProject();
    for (const char* typed : {"./out", "out/", "vb/../out//"}) {
        const Result result = Run({dir.Path() + "/vb/Shop.vbp", typed});
        EXPECT_EQ(result.status, kClean) << typed;
        EXPECT_NE(result.out.find("Point your browser to the file " + dir.Path() + "/out/0.htm"), std::string::npos)
            << typed << ": " << result.out;
    }
}

// Every refusal comes before anything is written, in the command line's own words.
TEST_F(CommandLine, RefusesBadInputBeforeWritingAnything) {
    WriteProject();
    testing::WriteBytes(dir.Path() + "/file", "");
    fs::create_directory(dir.Path() + "/vb/Folder.vbp");
    ASSERT_EQ(mkfifo((dir.Path() + "/vb/Pipe.vbp").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {"empty project", {"", "out"}, "pellorin: the project is empty\n"},
        {"empty directory", {"vb/Shop.vbp", ""}, "pellorin: the output directory is empty\n"},
        {"type", {"vb/MAIN.FRM", "out"}, dir.Path() + "/vb/MAIN.FRM: not a .MAK or .VBP project file\n"},
        {"missing project", {"vb/None.vbp", "out"}, dir.Path() + "/vb/None.vbp: File not found\n"},
        {"project in a missing folder", {"no/None.vbp", "out"}, dir.Path() + "/no/None.vbp: Path not found\n"},
        {"a folder for a project", {"vb/Folder.vbp", "out"}, dir.Path() + "/vb/Folder.vbp: Path/File access error\n"},
        {"a FIFO for a project", {"vb/Pipe.vbp", "out"}, dir.Path() + "/vb/Pipe.vbp: not a regular file\n"},
        {"two levels to make", {"vb/Shop.vbp", "missing/out"},
         "cannot make the output directory " + dir.Path() + "/missing/out: Path not found\n"},
        {"a file for a directory", {"vb/Shop.vbp", "file"}, dir.Path() + "/file: not a directory\n"},
    };
    for (const auto& c : cases) {
        const Result result = Run(c.arguments);
        EXPECT_EQ(result.status, kRefused) << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
    }
    EXPECT_FALSE(fs::exists(dir.Path() + "/out")) << "a refused project makes no directory";
    EXPECT_FALSE(fs::exists(dir.Path() + "/0.htm")) << "nothing is written into the current directory";
}

TEST_F(CommandLine, AFailedStepEndsTheRunWithStatusOne) {
    WriteProject();
    testing::WriteBytes(dir.Path() + "/vb/Shop.vbp", "Form=Main.frm\r\nForm=Gone.frm\r\n");
    const Result result = Run({"vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kStepsFailed);
    const std::string gone = "File not found (" + dir.Path() + "/vb/GONE.FRM)\n";
    EXPECT_NE(result.out.find("to view your code\n\n1 step failed:\nGONE.FRM (reading its name): " + gone),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/main.htm")) << "the other form is converted";
}

TEST_F(CommandLine, EveryFailureIsListedAndQuietLeavesOutTheCounts) {
    WriteProject();
    std::string project;
    for (int i = 1; i <= 12; ++i) project += "Form=Gone" + std::to_string(i) + ".frm\r\n";
    testing::WriteBytes(dir.Path() + "/vb/Shop.vbp", project);
    const Result result = Run({"--quiet", "vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_EQ(result.out.rfind("Conversion completed !!\n", 0), 0u) << "no count lines";
    EXPECT_NE(result.out.find("\n12 steps failed:\n"), std::string::npos);
    EXPECT_NE(result.out.find("GONE12.FRM (reading its name)"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("more"), std::string::npos);
}

TEST_F(CommandLine, FormEntriesCannotLeadPagesOutOfTheOutputDirectory) {
    testing::WriteBytes(dir.Path() + "/a/b/vb/P.vbp",
                        "Form=..\\..\\Evil.frm\r\nForm=Forms\\Sub\\Deep.frm\r\nForm=C:\\VB\\Drive.frm\r\n");
    const std::string form = "VERSION 4.00\r\nBegin VB.Form frmX \r\nEnd\r\n";
    testing::WriteBytes(dir.Path() + "/a/Evil.frm", form);
    testing::WriteBytes(dir.Path() + "/a/b/vb/forms/sub/deep.FRM", form);
    testing::WriteBytes(dir.Path() + "/a/b/vb/C:/VB/Drive.frm", form);
    const Result result = Run({"a/b/vb/P.vbp", "a/b/out"});
    EXPECT_EQ(result.status, kClean) << result.out;
    for (const char* page : {"evil.htm", "forms/sub/deep.htm", "vb/drive.htm", "1.htm", "2.htm", "3.htm"}) {
        EXPECT_TRUE(fs::exists(dir.Path() + "/a/b/out/" + page)) << page;
    }
    EXPECT_FALSE(fs::exists(dir.Path() + "/a/evil.htm"));
    EXPECT_FALSE(fs::exists(dir.Path() + "/a/b/out/evil.tmp"));
}

}  // namespace
}  // namespace pellorin
