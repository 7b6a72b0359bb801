#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/PosixFileSystem.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;

struct Result {
    int status;
    std::string out;
    std::string err;
};

std::string Drain(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

class CommandLine : public ::testing::Test {
protected:
    // Each run as a new process started in the test's directory.
    Result Run(std::vector<std::string> arguments) {
        disk.ChangeDirectory(dir.Path());
        arguments.insert(arguments.begin(), "pellorin");
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), disk, out, err, false);
        return {status, Drain(out), Drain(err)};
    }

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

TEST_F(CommandLine, HelpVersionAndUsage) {
    const Result help = Run({"--help"});
    EXPECT_EQ(help.status, kClean);
    EXPECT_EQ(help.out.rfind("usage: pellorin PROJECT OUTDIR\n", 0), 0u);
    EXPECT_EQ(Run({"--version"}).out, "pellorin 1.0\n");
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"a.vbp"}, {"a.vbp", "b", "c"}, {"-x", "out"}}) {
        const Result usage = Run(arguments);
        EXPECT_EQ(usage.status, kRefused);
        EXPECT_EQ(usage.err, "usage: pellorin PROJECT OUTDIR\n");
    }
}

TEST_F(CommandLine, ConvertsIntoANewDirectoryAndSaysWhere) {
    WriteProject();
    setenv("SOURCE_DATE_EPOCH", "889538709", 1);
    const Result result = Run({"vb/shop.VBP", "out/"});
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(result.status, kClean) << result.err;
    EXPECT_EQ(result.out.substr(0, 91), Completion(dir.Path() + "/out").substr(0, 91));
    EXPECT_EQ(result.err, "Output Directory: Directory does not exist, do you want to create it ?\n");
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

TEST_F(CommandLine, RefusesWhatTheWindowWouldRefuse) {
    WriteProject();
    const Result deep = Run({"vb/Shop.vbp", "missing/out"});
    EXPECT_EQ(deep.status, kRefused);
    EXPECT_EQ(deep.err, "Output Directory: Directory does not exist, do you want to create it ?\n"
                        "Output Directory: Cannot create dir, please reenter correct directory name\n");
    EXPECT_EQ(deep.out, "");
    const Result missing = Run({"vb/None.vbp", "out"});
    EXPECT_EQ(missing.status, kRefused);
    EXPECT_NE(missing.err.find("Project Name: Project not found, please reenter !\n"), std::string::npos);
    const Result noProject = Run({"", "out"});
    EXPECT_EQ(noProject.status, kRefused);
    EXPECT_NE(noProject.err.find("Project Name: Please enter a valid project name\n"), std::string::npos);
    const Result noDirectory = Run({"vb/Shop.vbp", ""});
    EXPECT_EQ(noDirectory.status, kRefused);
    EXPECT_EQ(noDirectory.err, "Output Directory: Please enter a valid directory name\n");
    EXPECT_FALSE(fs::exists(dir.Path() + "/0.htm")) << "nothing is written into the current directory";
    const Result type = Run({"vb/MAIN.FRM", "out"});
    EXPECT_EQ(type.status, kRefused);
    EXPECT_NE(type.err.find("Project Name: Invalid project type, please reenter !\n"), std::string::npos);
}

TEST_F(CommandLine, AFailedStepEndsTheRunWithStatusOne) {
    WriteProject();
    testing::WriteBytes(dir.Path() + "/vb/Shop.vbp", "Form=Main.frm\r\nForm=Gone.frm\r\n");
    const Result result = Run({"vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kStepsFailed);
    const std::string gone = "File not found (" + dir.Path() + "/vb/GONE.FRM)\n";
    EXPECT_NE(result.out.find("to view your code\n\n2 steps failed:\nreading the project: " + gone +
                              "GONE.FRM (Phase 1...): " + gone),
              std::string::npos)
        << result.out;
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
