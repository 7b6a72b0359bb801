#include "driver/ConversionRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestHost.h"

namespace pellorin {
namespace {

using testing::Lines;
using testing::TestHost;

const std::string kForm1 = Lines({"VERSION 4.00", "Begin VB.Form Form1 ", "   Begin VB.CommandButton cmdGo ", "   End",
                                  "End", "Private Sub cmdGo_Click()", "    Call ShowHelp(1)", "    frmMain.Show",
                                  "End Sub"});
const std::string kMain = Lines({"VERSION 4.00", "Begin VB.Form frmMain ", "End", "Sub Form_Load ()",
                                 "    x = Twice(2)", "End Sub"});
const std::string kUtil = Lines({"Attribute VB_Name = \"Util\"", "Public Sub ShowHelp(n As Integer)", "End Sub",
                                 "Public Function Twice(n As Long) As Long", "    Twice = n * 2", "End Function"});

// A project of two forms, one in a sub-directory, and a module, on an in-memory disk.
class ConversionRun : public ::testing::Test {
protected:
    explicit ConversionRun(NamingPolicy naming = WindowsNaming()) : t(naming) {}

    void AddProject(const std::string& dir, const std::string& vbp) {
        t.fs.AddFile(dir + vbp, Lines({"Form=Form1.frm", "Form=Forms\\Main.frm", "Module=Util; Util.bas"}));
        t.fs.AddFile(dir + "Form1.frm", kForm1);
        t.fs.AddFile(dir + "Forms\\Main.frm", kMain);
        t.fs.AddFile(dir + "Util.bas", kUtil);
        t.ctx.ProjectDir = dir;
        t.ctx.ProjectFileName = vbp;
    }

    RunOutcome Run(const std::string& project, const std::string& directory) {
        return Convert(t.ctx, t.host, project, directory);
    }

    std::vector<std::string> Files() const { return t.fs.FileNames(); }

    TestHost t;
};

TEST_F(ConversionRun, TheInputChecksEachSayWhatIsWrongAndWhereToLook) {
    t.fs.AddFile("C:\\VB\\P.VBP", "");
    const struct {
        const char* project;
        const char* directory;
        const char* text;
        const char* title;
        Control focus;
    } cases[] = {
        {"", "C:\\OUT", "Please enter a valid project name", "Project Name", Control::txtProjectName},
        {"C:\\VB\\P.VBP", "", "Please enter a valid directory name", "Output Directory", Control::txtOutDir},
        {"C:\\VB\\P.TXT", "C:\\OUT", "Invalid project type, please reenter !", "Project Name", Control::txtProjectName},
        {"C:\\VB\\P.VBP ", "C:\\OUT", "Invalid project type, please reenter !", "Project Name", Control::txtProjectName},
        {"C:\\VB\\NONE.VBP", "C:\\OUT", "Project not found, please reenter !", "Project Name", Control::txtProjectName},
        {"C:\\VB\\none.mak", "C:\\OUT", "Project not found, please reenter !", "Project Name", Control::txtProjectName},
    };
    for (const auto& c : cases) {
        t.display.boxes.clear();
        EXPECT_FALSE(Run(c.project, c.directory).started) << c.project;
        ASSERT_EQ(t.display.boxes.size(), 1u) << c.project;
        EXPECT_EQ(t.display.boxes[0].text, c.text);
        EXPECT_EQ(t.display.boxes[0].title, c.title);
        EXPECT_EQ(t.display.boxes[0].style, 48);
        EXPECT_EQ(t.display.focus, c.focus) << c.project;
    }
    EXPECT_TRUE(Files() == std::vector<std::string>{"C:/VB/P.VBP"}) << "nothing is written";
}

TEST_F(ConversionRun, TheTypeComesFromTheLastThreeLettersInAnyCase) {
    t.fs.AddFile("C:\\VB\\projmak", Lines({"FORM1.FRM"}));
    t.fs.AddFile("C:\\VB\\FORM1.FRM", kForm1);
    t.fs.AddDirectory("C:\\OUT");
    t.ctx.ProjectDir = "C:\\VB\\";
    EXPECT_TRUE(Run("C:\\VB\\projmak", "C:\\OUT").started);
    EXPECT_EQ(t.ctx.ProjectVersion, 3);
    EXPECT_EQ(t.ctx.FormCount, 1);
}

TEST_F(ConversionRun, ADirectoryTypedWithATrailingSeparatorGetsASecondOne) {
    AddProject("C:\\VB\\", "P.VBP");
    t.fs.AddDirectory("C:\\OUT");
    Run("C:\\VB\\P.VBP", "C:\\OUT\\");
    EXPECT_EQ(t.ctx.OutDir, "C:\\OUT\\\\");
    EXPECT_EQ(t.ctx.LinkPrefix, "///c:\\out\\\\");
}

TEST_F(ConversionRun, WritesEveryPageUnderItsNameAndDeletesTheTemporaryFiles) {
    AddProject("C:\\VB\\", "P.VBP");
    t.fs.AddDirectory("C:\\Out");
    const RunOutcome outcome = Run("C:\\VB\\P.VBP", "C:\\Out");
    EXPECT_TRUE(outcome.log.Failures().empty()) << outcome.log.Failures()[0].where << ": " << outcome.log.Failures()[0].reason;
    std::vector<std::string> pages;
    for (const std::string& name : Files()) {
        if (name.rfind("C:/OUT/", 0) == 0) pages.push_back(name);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"C:/OUT/0.HTM", "C:/OUT/1.HTM", "C:/OUT/1_MOD.HTM", "C:/OUT/2.HTM",
                                               "C:/OUT/FORM1.HTM", "C:/OUT/FORMS/MAIN.HTM", "C:/OUT/X1.HTM",
                                               "C:/OUT/X2.HTM"}));
    EXPECT_NE(t.File("C:\\OUT\\X1.HTM").find("<A HREF=\"///c:\\out\\1_mod.htm#ShowHelp\">ShowHelp</A> (UTIL.BAS)"),
              std::string::npos);
    EXPECT_NE(t.File("C:\\OUT\\X2.HTM").find("\"///c:\\out\\1_mod.htm#Twice\">Twice</A> (UTIL.BAS)"),
              std::string::npos);
}

TEST_F(ConversionRun, TheWindowIsDrivenInItsOrder) {
    AddProject("C:\\VB\\", "P.VBP");
    t.fs.AddDirectory("C:\\OUT");
    Run("C:\\VB\\P.VBP", "C:\\OUT");
    std::vector<std::string> window;
    for (const std::string& event : t.display.events) {
        if (event.rfind("text txtMessage", 0) != 0 && event != "events") window.push_back(event);
    }
    EXPECT_EQ(window, (std::vector<std::string>{
                          "hourglass", "show Text1", "show Text2", "text Text1   Number of files in project file        =  2",
                          "text Text2   Number of modules in project file =  1", "show ProgressBar", "show txtMessage",
                          "show Text1", "show Text2", "hide cmdConvert", "hide cmdExit", "hide cmdAbout",
                          "hide ProgressBar", "hide txtMessage", "show cmdConvert", "show cmdExit", "show cmdAbout",
                          "hide Text1", "hide Text2", "focus cmdExit", "pointer",
                          "box Completed: Conversion completed !!\r\rElapsed time is 0:00:00\r\rPoint your browser "
                          "to the file C:\\OUT\\0.htm to view your code"}));
    EXPECT_EQ(t.display.boxes.back().style, 64);
}

TEST_F(ConversionRun, EveryPassShowsItsStatusInTurn) {
    AddProject("C:\\VB\\", "P.VBP");
    t.fs.AddDirectory("C:\\OUT");
    Run("C:\\VB\\P.VBP", "C:\\OUT");
    std::vector<std::string> statuses;
    for (const std::string& event : t.display.events) {
        if (event.rfind("text txtMessage ", 0) == 0) statuses.push_back(event.substr(16));
    }
    const std::string form1 = "Processing file #  1 (FORM1.FRM)   Phase ";
    EXPECT_EQ(statuses, (std::vector<std::string>{
                            form1 + "1...", form1 + "2...", form1 + "3...", form1 + "4...", form1 + "5...", "",
                            form1 + "6...", "Processing file #  2 (FORMS\\MAIN.FRM)   Phase 1...",
                            "Processing file #  2 (FORMS\\MAIN.FRM)   Phase 2...",
                            "Processing file #  2 (FORMS\\MAIN.FRM)   Phase 3...",
                            "Processing file #  2 (FORMS\\MAIN.FRM)   Phase 4...",
                            "Processing file #  2 (FORMS\\MAIN.FRM)   Phase 5...", "",
                            "Processing file #  2 (FORMS\\MAIN.FRM)   Phase 6...",
                            "Processing mod #  1 (UTIL.BAS)   Phase 1...", "Processing mod #  1 (UTIL.BAS)   Phase 2...",
                            "Processing mod #  1 (UTIL.BAS)   Phase 3..."}));
}

TEST_F(ConversionRun, AFailedPassEndsThatFileOnlyAndIsReported) {
    AddProject("C:\\VB\\", "P.VBP");
    t.fs.AddDirectory("C:\\OUT");
    t.fs.Fail(FileOperation::WriteLine, "C:\\OUT\\FORM1.HTM", 3);
    const RunOutcome outcome = Run("C:\\VB\\P.VBP", "C:\\OUT");
    ASSERT_EQ(outcome.log.Failures().size(), 1u);
    EXPECT_EQ(outcome.log.Failures()[0].where, "FORM1.FRM (Phase 3...)");
    EXPECT_EQ(outcome.log.Failures()[0].reason, "Device I/O error (C:/OUT/FORM1.HTM)");
    EXPECT_FALSE(t.fs.Contents("C:\\OUT\\FORM1.HTM").has_value()) << "no page is left cut off";
    EXPECT_FALSE(t.fs.Contents("C:\\OUT\\1.HTM").has_value()) << "the later passes did not run";
    EXPECT_TRUE(t.fs.Contents("C:\\OUT\\2.HTM").has_value()) << "the next form is converted";
    EXPECT_TRUE(t.fs.Contents("C:\\OUT\\1_MOD.HTM").has_value());
    EXPECT_TRUE(t.File("C:\\OUT\\X2.HTM").find("FORM1.FRM</A><BR>\r\n........<A HREF=\"///c:\\out\\1_mod.htm#ShowHelp\"") !=
                std::string::npos)
        << "what the file called was recorded before its page failed";
    for (const std::string& file : Files()) EXPECT_EQ(file.find(".TMP"), std::string::npos) << file;
    EXPECT_EQ(t.display.boxes.back().text,
              "Conversion completed !!\r\rElapsed time is 0:00:00\r\rPoint your browser to the file C:\\OUT\\0.htm to "
              "view your code\r\r1 step failed:\rFORM1.FRM (Phase 3...): Device I/O error (C:/OUT/FORM1.HTM)");
}

TEST_F(ConversionRun, AListingDirectoryThatCannotBeMadeStopsThatFormOnly) {
    AddProject("C:\\VB\\", "P.VBP");
    t.fs.AddDirectory("C:\\OUT");
    t.fs.Fail(FileOperation::MakeDirectory, "C:\\OUT\\FORMS", 1, ErrorCode::PermissionDenied);
    const RunOutcome outcome = Run("C:\\VB\\P.VBP", "C:\\OUT");
    ASSERT_EQ(outcome.log.Failures().size(), 1u);
    EXPECT_EQ(outcome.log.Failures()[0].where, "FORMS\\MAIN.FRM (making its directory)");
    EXPECT_EQ(outcome.log.Failures()[0].reason, "Permission denied (C:/OUT/FORMS)");
    EXPECT_TRUE(t.fs.Contents("C:\\OUT\\1_MOD.HTM").has_value());
}

TEST_F(ConversionRun, AMissingOutputDirectoryIsReportedNotCalledASuccess) {
    AddProject("C:\\VB\\", "P.VBP");
    const RunOutcome outcome = Run("C:\\VB\\P.VBP", "C:\\NOWHERE");
    ASSERT_TRUE(outcome.started);
    std::vector<std::string> where;
    for (const StepFailure& failure : outcome.log.Failures()) where.push_back(failure.where);
    EXPECT_EQ(where, (std::vector<std::string>{"FORM1.FRM (Phase 3...)", "FORMS\\MAIN.FRM (Phase 3...)",
                                               "writing the cross-reference pages", "UTIL.BAS (Phase 3...)"}));
    EXPECT_NE(t.display.boxes.back().text.find("\r\r4 steps failed:\r"), std::string::npos);
}

TEST_F(ConversionRun, AProjectInAMissingDirectoryFailsInReadingTheProject) {
    t.fs.AddDirectory("C:\\OUT");
    const RunOutcome outcome = Run("C:\\GONE\\P.VBP", "C:\\OUT");
    ASSERT_TRUE(outcome.started);
    ASSERT_EQ(outcome.log.Failures().size(), 1u);
    EXPECT_EQ(outcome.log.Failures()[0].where, "reading the project");
    EXPECT_EQ(outcome.log.Failures()[0].reason, "Path not found (C:/GONE/P.VBP)");
    EXPECT_TRUE(t.fs.Contents("C:\\OUT\\X1.HTM").has_value());
}

TEST_F(ConversionRun, AnEmptyProjectStillGetsItsThreePages) {
    t.fs.AddFile("C:\\VB\\E.VBP", Lines({"Name=\"Empty\""}));
    t.fs.AddDirectory("C:\\OUT");
    EXPECT_TRUE(Run("C:\\VB\\E.VBP", "C:\\OUT").log.Failures().empty());
    for (const char* page : {"C:\\OUT\\X1.HTM", "C:\\OUT\\X2.HTM", "C:\\OUT\\0.HTM"}) {
        EXPECT_TRUE(t.fs.Contents(page).has_value()) << page;
    }
}

TEST_F(ConversionRun, AFormWhoseNameIsTooShortToNamePagesIsNotConverted) {
    t.fs.AddFile("C:\\VB\\P.VBP", Lines({"Form=Form1.frm", "Form=A"}));
    t.fs.AddFile("C:\\VB\\Form1.frm", kForm1);
    t.fs.AddFile("C:\\VB\\A", kMain);
    t.fs.AddDirectory("C:\\OUT");
    t.ctx.ProjectDir = "C:\\VB\\";
    const RunOutcome outcome = Run("C:\\VB\\P.VBP", "C:\\OUT");
    ASSERT_EQ(outcome.log.Failures().size(), 1u);
    EXPECT_EQ(outcome.log.Failures()[0].where, "A");
    EXPECT_NE(t.File("C:\\OUT\\FORM1.HTM").find("<TITLE>Form1</TITLE>"), std::string::npos)
        << "form 1's pages are not written over";
    EXPECT_FALSE(t.fs.Contents("C:\\OUT\\2.HTM").has_value());
}

TEST_F(ConversionRun, ASecondRunShowsNothingOfTheFirst) {
    AddProject("C:\\VB\\", "P.VBP");
    t.fs.AddDirectory("C:\\OUT");
    Run("C:\\VB\\P.VBP", "C:\\OUT");
    const std::string x1 = t.File("C:\\OUT\\X1.HTM"), x2 = t.File("C:\\OUT\\X2.HTM");
    Run("C:\\VB\\P.VBP", "C:\\OUT");
    EXPECT_EQ(t.File("C:\\OUT\\X1.HTM"), x1);
    EXPECT_EQ(t.File("C:\\OUT\\X2.HTM"), x2);
}

class SteppingClock : public Clock {
public:
    DateTime Now() override { return DateTimeFromSeconds(now_ += 67); }

private:
    std::int64_t now_ = 0;
};

TEST_F(ConversionRun, TheCompletionMessageGivesTheElapsedTime) {
    SteppingClock clock;
    Host host{t.fs, t.display, t.pageClock, clock, WindowsNaming()};
    t.fs.AddFile("C:\\VB\\E.VBP", "");
    t.fs.AddDirectory("C:\\WEB");
    Convert(t.ctx, host, "C:\\VB\\E.VBP", "C:\\WEB");
    EXPECT_EQ(t.display.boxes.back().text,
              "Conversion completed !!\r\rElapsed time is 0:01:07\r\rPoint your browser to the file C:\\WEB\\0.htm to "
              "view your code");
}

TEST(CompletionMessage, ListsTheFailuresItIsToldToAndCountsTheRest) {
    StepLog log;
    for (int i = 1; i <= 12; ++i) log.Add({"F" + std::to_string(i) + ".FRM (Phase 1...)", "File not found"});
    const std::string text = CompletionMessage(5, "/out/", log, 10);
    EXPECT_NE(text.find("\r\r12 steps failed:\rF1.FRM (Phase 1...): File not found\r"), std::string::npos);
    EXPECT_NE(text.find("\rF10.FRM (Phase 1...): File not found\r... and 2 more"), std::string::npos);
    EXPECT_EQ(text.find("F11.FRM"), std::string::npos);
    const std::string all = CompletionMessage(5, "/out/", log, 100);
    EXPECT_NE(all.find("\rF12.FRM (Phase 1...): File not found"), std::string::npos);
    EXPECT_EQ(all.find("more"), std::string::npos);
}

TEST(CompletionMessage, WhatWasLeftOutAndWhatWasRenamedFollowTheFailures) {
    StepLog log;
    log.Add({"A.FRM (Phase 1...)", "File not found"});
    log.AddLeftOut("1 form beyond the capacity of 200 was not converted: B.frm");
    log.AddNote("X1.FRM: its listing page is x1_2.htm, as x1.htm is another page of this run");
    EXPECT_EQ(CompletionMessage(0, "/out/", log, 10),
              "Conversion completed !!\r\rElapsed time is 0:00:00\r\rPoint your browser to the file /out/0.htm to view "
              "your code\r\r1 step failed:\rA.FRM (Phase 1...): File not found\r\r1 form beyond the capacity of 200 was "
              "not converted: B.frm\r\rX1.FRM: its listing page is x1_2.htm, as x1.htm is another page of this run");
}

class PosixConversionRun : public ConversionRun {
protected:
    PosixConversionRun() : ConversionRun(PosixNaming()) {}
};

TEST_F(PosixConversionRun, FilesAreNamedAsTheirLinksAndStayInTheOutputDirectory) {
    t.fs.AddFile("/src/p/P.VBP", Lines({"Form=Form1.frm", "Form=..\\..\\Shared\\Main.frm", "Form=C:\\Forms\\Other.frm"}));
    t.fs.AddFile("/src/p/Form1.frm", kForm1);
    t.fs.AddFile("/src/p/../../Shared/Main.frm", kMain);
    t.fs.AddFile("/src/p/C:/Forms/Other.frm", kMain);
    t.fs.AddDirectory("/home/u/Out");
    t.ctx.ProjectDir = "/src/p/";
    const RunOutcome outcome = Run("/src/p/P.VBP", "/home/u/Out");
    EXPECT_TRUE(outcome.log.Failures().empty()) << outcome.log.Failures()[0].where << ": " << outcome.log.Failures()[0].reason;
    std::vector<std::string> pages;
    for (const std::string& name : Files()) {
        if (name.rfind("/home/u/Out/", 0) == 0) pages.push_back(name);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"/home/u/Out/0.htm", "/home/u/Out/1.htm", "/home/u/Out/2.htm",
                                               "/home/u/Out/3.htm", "/home/u/Out/form1.htm", "/home/u/Out/forms/other.htm",
                                               "/home/u/Out/shared/main.htm", "/home/u/Out/x1.htm", "/home/u/Out/x2.htm"}));
    EXPECT_NE(t.File("/home/u/Out/2.htm").find("<A HREF=\"////home/u/Out/shared\\main.htm\">frmMain</A>"),
              std::string::npos);
    EXPECT_EQ(t.display.boxes.back().text.find("Point your browser to the file /home/u/Out/0.htm"), 50u);
}

}  // namespace
}  // namespace pellorin
