// Whole runs of the command line against what goes wrong on real disks and in real projects:
// links planted in the output directory, a second run, files that are not text, missing
// forms, tables that overflow, page names that clash and a disk that fills up.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"
#include "support/CommandLineRun.h"
#include "support/SmallDisk.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

const std::string kForm = "VERSION 4.00\r\nBegin VB.Form frmMain \r\nEnd\r\nSub Form_Load ()\r\n    x = Twice(2)\r\n"
                          "End Sub\r\n";
const std::string kModule = "Function Twice (n)\r\n    Twice = n * 2\r\nEnd Function\r\n";

std::string Form(const std::string& name) {
    return "VERSION 4.00\r\nBegin VB.Form " + name + " \r\nEnd\r\nSub Form_Load ()\r\n    y = Twice(3)\r\nEnd Sub\r\n";
}

class RunReliability : public ::testing::Test {
protected:
    RunReliability() {
        WriteBytes(vb + "/P.vbp", "Form=Main.frm\r\nForm=Forms\\About.frm\r\nModule=Util; Util.bas\r\n");
        WriteBytes(vb + "/Main.frm", kForm);
        WriteBytes(vb + "/Forms/About.frm", Form("frmAbout"));
        WriteBytes(vb + "/Util.bas", kModule);
        fs::create_directories(outside);
        WriteBytes(victim, "precious\n");
    }

    testing::CommandLineResult Run(const std::string& project = "vb/P.vbp", const std::string& outDir = "out") {
        return testing::RunPellorin(disk, dir.Path(), {project, outDir});
    }

    // Every file under `directory`, by its path below it.
    std::vector<std::string> FilesUnder(const std::string& directory) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(directory)) {
            if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), directory).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempDirectory dir;
    const std::string vb = dir.Path() + "/vb";
    const std::string out = dir.Path() + "/out";
    const std::string outside = dir.Path() + "/outside";
    const std::string victim = outside + "/victim.htm";
    PosixFileSystem disk;
};

TEST_F(RunReliability, LinksPlantedInTheOutputDirectoryLeadNothingOutside) {
    fs::create_directories(out);
    fs::create_symlink(victim, out + "/x1.htm");
    fs::create_symlink(victim, out + "/main.tmp");
    fs::create_directory_symlink(outside, out + "/forms");
    const auto result = Run();
    EXPECT_EQ(ReadBytes(victim), "precious\n");
    EXPECT_EQ(FilesUnder(outside), std::vector<std::string>{"victim.htm"});
    EXPECT_FALSE(fs::is_symlink(out + "/x1.htm"));
    EXPECT_EQ(ReadBytes(out + "/x1.htm").rfind("<HTML>", 0), 0u);
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_NE(result.out.find("FORMS\\ABOUT.FRM (Phase 3...): refused: a symbolic link below the output directory is "
                              "not followed (" + out + "/forms)"),
              std::string::npos)
        << result.out;
}

TEST_F(RunReliability, ASecondRunIntoTheSameDirectoryIsRefusedAtOnce) {
    fs::create_directories(out);
    PosixFileSystem first;
    const auto held = first.GuardOutput(out);
    const auto result = Run();
    EXPECT_EQ(result.status, kRefused);
    EXPECT_EQ(result.err, "pellorin: Another conversion is writing into " + out + "\n");
    EXPECT_TRUE(FilesUnder(out).empty());
}

TEST_F(RunReliability, FilesThatAreNotTextAreReportedAndLeftOut) {
    ASSERT_EQ(mkfifo((vb + "/Main.frm").c_str(), 0600), 0 * fs::remove(vb + "/Main.frm"));
    WriteBytes(vb + "/Forms/About.frm", std::string("\xfc\x02\0\0frmAbout\0\0", 14) + "\r\n\x01\0");
    const auto result = Run();
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_NE(result.out.find("2 steps failed:\nMAIN.FRM (reading its name): not a regular file (" + vb +
                              "/Main.frm)\nFORMS\\ABOUT.FRM (reading its name): saved in Visual Basic's binary "
                              "format: open it in Visual Basic, save it as text and convert again\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(FilesUnder(out), (std::vector<std::string>{"0.htm", "1_mod.htm", "x1.htm", "x2.htm"}));
}

TEST_F(RunReliability, AMissingFormLeavesTheOtherPagesTheirModuleLinks) {
    fs::remove(vb + "/Main.frm");
    const auto result = Run();
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_NE(ReadBytes(out + "/forms/about.htm").find("1_mod.htm#Twice\">Twice</A>(3)"), std::string::npos);
    EXPECT_FALSE(fs::exists(out + "/main.htm"));
}

TEST_F(RunReliability, FormsBeyondTheCapacityAreNotASuccess) {
    std::string project;
    for (int i = 1; i <= 201; ++i) {
        const std::string name = "Form" + std::to_string(i) + ".frm";
        project += "Form=Forms\\" + name + "\r\n";
        WriteBytes(vb + "/Forms/" + name, Form("frm" + std::to_string(i)));
    }
    WriteBytes(vb + "/P.vbp", project);
    const auto result = Run();
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_EQ(result.err, "created output directory " + out + "\n" +
                              "pellorin: --site converts the whole project, without these limits\n");
    EXPECT_NE(result.out.find("to view your code\n\n1 form beyond the capacity of 200 was not converted: "
                              "Forms\\Form201.frm\n"),
              std::string::npos)
        << result.out;
}

// Pages are named in lower case, so a form called X1 would be written over x1.htm, one called 2
// over the layout page of form 2, and two forms of one name over each other.
TEST_F(RunReliability, NoPageOfARunReplacesAnother) {
    WriteBytes(vb + "/P.vbp",
               "Form=x1.frm\r\nForm=2.frm\r\nForm=1_MOD.frm\r\nForm=Main.frm\r\nForm=Other\\MAIN.FRM\r\nForm=main.frm\r\n"
               "Module=Util; Util.bas\r\n");
    const std::string calling = kForm + "Sub Again ()\r\n    Form_Load\r\nEnd Sub\r\n";
    for (const char* name : {"x1.frm", "2.frm", "1_MOD.frm", "Other/MAIN.FRM"}) WriteBytes(vb + "/" + name, calling);
    const auto result = Run();
    EXPECT_EQ(result.status, kClean) << result.out;
    EXPECT_EQ(FilesUnder(out), (std::vector<std::string>{"0.htm", "1.htm", "1_mod.htm", "1_mod_2.htm", "2.htm", "2_2.htm",
                                                         "3.htm", "4.htm", "5.htm", "6.htm", "main.htm", "main_2.htm",
                                                         "other/main.htm", "x1.htm", "x1_2.htm", "x2.htm"}));
    EXPECT_EQ(ReadBytes(out + "/x1.htm").find("<TITLE>GLOBAL Procedures"), 0u + ReadBytes(out + "/x1.htm").find("<TITLE>"));
    EXPECT_NE(ReadBytes(out + "/x2.htm").find("x1_2.htm#Form_Load\">Form_Load</A> (LOCAL)"), std::string::npos);
    EXPECT_NE(ReadBytes(out + "/x1_2.htm").find("<A HREF=\"#Form_Load\">Form_Load</A>"), std::string::npos);
    EXPECT_NE(ReadBytes(out + "/1.htm").find("x1_2.htm\">frmMain</A>"), std::string::npos);
    EXPECT_NE(ReadBytes(out + "/6.htm").find("main_2.htm#Form_Load\">Form_Load</A>"), std::string::npos);
    EXPECT_NE(result.out.find("\nX1.FRM: its listing page is x1_2.htm, as x1.htm is another page of this run\n"
                              "2.FRM: its listing page is 2_2.htm, as 2.htm is another page of this run\n"
                              "1_MOD.FRM: its listing page is 1_mod_2.htm, as 1_mod.htm is another page of this run\n"
                              "MAIN.FRM: its listing page is main_2.htm, as main.htm is another page of this run\n"),
              std::string::npos)
        << result.out;
}

// Lines of megabytes are written whole, whether or not a link stands in them.
TEST_F(RunReliability, VeryLongLinesAreWrittenWhole) {
    const std::string markup(1536 * 1024, '<');
    const std::string tail(1536 * 1024, 'x');
    WriteBytes(vb + "/Util.bas", kModule + "s = \"" + markup + "\"\r\n" + "    y = Twice(1) ' " + tail + "\r\n");
    const auto result = Run();
    EXPECT_EQ(result.status, kClean) << result.out;
    const std::string page = ReadBytes(out + "/1_mod.htm");
    std::string escaped;
    for (size_t i = 0; i < markup.size(); ++i) escaped += "&lt";
    EXPECT_NE(page.find("s = \"" + escaped + "\"<BR>\r\n"), std::string::npos);
    EXPECT_NE(page.find(" ...y = <A HREF=\"#Twice\">Twice</A>(1) <FONT COLOR=\"00AA00\">' " + tail + "</FONT><BR>\r\n"),
              std::string::npos);
}

TEST_F(RunReliability, AFullDiskLeavesEveryPageWholeOrNotThere) {
    testing::SmallDisk small(48 * 1024);
    if (!small.Available()) GTEST_SKIP() << small.Why();
    std::string big = kForm;
    for (int i = 0; i < 3000; ++i) big += "    x = Twice(" + std::to_string(i) + ") ' and a comment\r\n";
    WriteBytes(vb + "/Main.frm", big);
    const auto result = Run("vb/P.vbp", small.Path());
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_NE(result.out.find("Disk full"), std::string::npos) << result.out;
    for (const std::string& name : FilesUnder(small.Path())) {
        const std::string page = ReadBytes(small.Path() + "/" + name);
        EXPECT_EQ(page.substr(page.size() - 9), "</HTML>\r\n") << name << " is cut off";
    }
}

}  // namespace
}  // namespace pellorin
