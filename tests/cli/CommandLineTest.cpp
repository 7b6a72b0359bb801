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
    "       pellorin --site [--codepage NAME] [--root DIR] [--max-file-size SIZE] [--force]\n"
    "                       [--jobs N] [--quiet] PROJECT OUTDIR\n";
const std::string kTryHelp = "Try 'pellorin --help' for more information.\n";

TEST_F(CommandLine, HelpAndVersion) {
    for (const char* asked : {"--help", "-h"}) {
        const Result help = Run({asked});
        EXPECT_EQ(help.status, kClean) << asked;
        EXPECT_EQ(help.out.rfind(kUsage, 0), 0u) << asked;
        EXPECT_NE(help.out.find("With --site it writes the project site"), std::string::npos) << asked;
    }
    EXPECT_EQ(Run({"--version"}).out, "pellorin 1.0\n");
}

// A usage error says what was wrong, shows the usage and ends by pointing to the help.
TEST_F(CommandLine, UsageErrorsSayWhatWasWrong) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {"no paths", {}, "a project and an output directory are needed"},
        {"one path", {"a.vbp"}, "an output directory is needed after the project a.vbp"},
        {"three paths", {"a.vbp", "b", "c"}, "one project and one output directory are taken, not 3 paths"},
        {"unknown option", {"-x", "a.vbp", "out"}, "unknown option -x"},
        {"unknown long option", {"--fast=yes", "a.vbp", "out"}, "unknown option --fast"},
        {"a value for a switch", {"--quiet=yes", "a.vbp", "out"}, "--quiet takes no value"},
        {"a missing value", {"a.vbp", "out", "--jobs"}, "--jobs takes a number of workers from 1 to 1024"},
        {"an empty value", {"--jobs=", "a.vbp", "out"}, "--jobs takes a number of workers from 1 to 1024"},
        {"a bad value", {"--charset=a\"b", "a.vbp", "out"},
         "--charset takes a character set name, such as windows-1252, or auto"},
        {"site with links", {"--site", "--relative-links", "a.vbp", "out"},
         "--relative-links and --charset go with the default pages: the site's links are always relative and its "
         "pages UTF-8"},
        {"code page without the site", {"--codepage=gbk", "a.vbp", "out"},
         "--codepage goes with --site: the default pages keep the bytes as they are"},
    };
    for (const auto& c : cases) {
        const Result usage = Run(c.arguments);
        EXPECT_EQ(usage.status, kRefused) << c.name;
        EXPECT_EQ(usage.err, "pellorin: " + c.problem + "\n" + kUsage + kTryHelp) << c.name;
        EXPECT_EQ(usage.out, "") << c.name;
    }
}

// `--name=value` and `--name value` are the same option; `--` ends the options.
TEST_F(CommandLine, OptionsTakeTheirValueEitherWay) {
    WriteProject();
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string declared;
    } cases[] = {
        {"separate", {"--charset", "gbk", "--jobs", "2", "vb/Shop.vbp", "out"}, "charset=gbk"},
        {"joined", {"--charset=gbk", "--jobs=2", "vb/Shop.vbp", "out"}, "charset=gbk"},
        {"after the paths", {"vb/Shop.vbp", "out", "--charset=auto"}, "charset=windows-1252"},
        {"after --", {"--charset=koi8-r", "--", "vb/Shop.vbp", "out"}, "charset=koi8-r"},
    };
    for (const auto& c : cases) {
        const Result result = Run(c.arguments);
        EXPECT_EQ(result.status, kClean) << c.name << ": " << result.err;
        EXPECT_NE(testing::ReadBytes(dir.Path() + "/out/0.htm").find(c.declared), std::string::npos) << c.name;
    }
}

TEST_F(CommandLine, QuietPrintsNothingOnSuccess) {
    WriteProject();
    for (const char* mode : {"", "--site"}) {
        std::vector<std::string> arguments{"--quiet", "vb/Shop.vbp", std::string("out") + mode};
        if (*mode != '\0') arguments.insert(arguments.begin(), mode);
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, kClean) << mode << result.err;
        EXPECT_EQ(result.out, "") << mode;
        EXPECT_EQ(result.err, "") << mode;
        EXPECT_TRUE(fs::is_directory(dir.Path() + "/out" + mode)) << mode;
    }
}

// A table that is full shows its message for every entry it refuses; the terminal gets one line
// a table, with the count, and one hint.
TEST_F(CommandLine, EntriesBeyondACapacityAreCountedOnOneLineATable) {
    std::string module = "Attribute VB_Name = \"Big\"\r\n";
    for (int i = 1; i <= 300; ++i) module += "Function F" + std::to_string(i) + " ()\r\nEnd Function\r\n";
    testing::WriteBytes(dir.Path() + "/vb/Big.vbp", "Module=Big; Big.bas\r\n");
    testing::WriteBytes(dir.Path() + "/vb/Big.bas", module);
    for (const char* quiet : {"--jobs=1", "--quiet"}) {
        const Result result = Run({quiet, "vb/Big.vbp", "out"});
        EXPECT_EQ(result.status, kStepsFailed) << quiet;
        EXPECT_NE(result.out.find("\n\n200 global Functions beyond the capacity of 100 were not linked: F101, F102, "
                                  "F103, F104, F105, ...\n"),
                  std::string::npos)
            << quiet << ": " << result.out;
        EXPECT_EQ(result.out.find("reached"), std::string::npos) << quiet;
        EXPECT_EQ(result.err.substr(result.err.find("pellorin:")),
                  "pellorin: --site converts the whole project, without these limits\n")
            << quiet;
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
        {"type", {"vb/MAIN.FRM", "out"}, "pellorin: " + dir.Path() + "/vb/MAIN.FRM: not a .MAK or .VBP project file\n"},
        {"missing project", {"vb/None.vbp", "out"}, "pellorin: " + dir.Path() + "/vb/None.vbp: File not found\n"},
        {"project in a missing folder", {"no/None.vbp", "out"}, "pellorin: " + dir.Path() + "/no/None.vbp: Path not found\n"},
        {"a folder for a project", {"vb/Folder.vbp", "out"}, "pellorin: " + dir.Path() + "/vb/Folder.vbp: Path/File access error\n"},
        {"a FIFO for a project", {"vb/Pipe.vbp", "out"}, "pellorin: " + dir.Path() + "/vb/Pipe.vbp: not a regular file\n"},
        {"two levels to make", {"vb/Shop.vbp", "missing/out"},
         "pellorin: cannot make the output directory " + dir.Path() + "/missing/out: Path not found\n"},
        {"a file for a directory", {"vb/Shop.vbp", "file"}, "pellorin: " + dir.Path() + "/file: not a directory\n"},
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
