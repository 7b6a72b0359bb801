// `pellorin --site`: the same checks, exit statuses, lock and confinement as the default mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"
#include "support/CommandLineRun.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

class SiteCommand : public ::testing::Test {
protected:
    SiteCommand() {
        WriteBytes(dir.Path() + "/vb/Shop.vbp", "Form=Forms\\Main.frm\r\nModule=Util; util.bas\r\nName=\"Shop\"\r\n");
        WriteBytes(dir.Path() + "/vb/forms/MAIN.FRM",
                   "VERSION 5.00\r\nBegin VB.Form frmMain \r\nEnd\r\nAttribute VB_Name = \"frmMain\"\r\n"
                   "Private Sub Form_Load()\r\n    Twice\r\nEnd Sub\r\n");
        WriteBytes(dir.Path() + "/vb/Util.bas", "Attribute VB_Name = \"Util\"\r\nPublic Sub Twice()\r\nEnd Sub\r\n");
    }

    testing::CommandLineResult Run(std::vector<std::string> arguments) {
        return testing::RunPellorin(disk, dir.Path(), std::move(arguments));
    }

    testing::TempDirectory dir;
    PosixFileSystem disk;
};

TEST_F(SiteCommand, WritesTheSiteAndSaysWhere) {
    const auto result = Run({"--site", "--jobs", "2", "vb/shop.VBP", "out"});
    EXPECT_EQ(result.status, kClean) << result.err << result.out;
    EXPECT_NE(result.out.find("Open " + dir.Path() + "/out/index.html\n"), std::string::npos) << result.out;
    for (const char* page : {"index.html", "Forms/Main.frm.html", "Forms/Main.frm.design.html", "util.bas.html",
                             "symbols.html", "xref.json", "search-index.js", "style.css", "search.js"}) {
        EXPECT_TRUE(fs::exists(dir.Path() + "/out/" + page)) << page;
    }
    EXPECT_NE(ReadBytes(dir.Path() + "/out/Forms/Main.frm.html").find("<a href=\"../util.bas.html#sym-Twice\""),
              std::string::npos);
}

TEST_F(SiteCommand, AFileThatCannotBeReadIsReportedAndTheRestWritten) {
    WriteBytes(dir.Path() + "/vb/Shop.vbp", "Form=Forms\\Main.frm\r\nModule=Util; util.bas\r\nModule=Gone; gone.bas\r\n");
    const auto result = Run({"--site", "vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_NE(result.out.find("1 step failed:\ngone.bas: not found"), std::string::npos) << result.out;
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/util.bas.html"));
    EXPECT_NE(ReadBytes(dir.Path() + "/out/index.html").find("gone.bas: not found"), std::string::npos);
}

TEST_F(SiteCommand, RefusesBadInputBeforeWritingAnything) {
    WriteBytes(dir.Path() + "/vb/All.vbg", "VBGROUP 5.0\r\nStartupProject=Shop.vbp\r\nProject=Other\\Other.vbp\r\n");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {"type", {"--site", "vb/Util.bas", "out"}, "pellorin: " + dir.Path() + "/vb/Util.bas: not a .MAK, .VBP or .VBG project file\n"},
        {"missing project", {"--site", "vb/None.vbp", "out"}, "pellorin: " + dir.Path() + "/vb/None.vbp: File not found\n"},
        {"unknown code page", {"--site", "--codepage", "klingon", "vb/Shop.vbp", "out"},
         "pellorin: unknown code page klingon\n"},
        {"code page without the site", {"--codepage", "gbk", "vb/Shop.vbp", "out"},
         "pellorin: --codepage goes with --site: the default pages keep the bytes as they are\n"},
        {"a group in the default mode", {"vb/All.vbg", "out"},
         "pellorin: " + dir.Path() + "/vb/All.vbg: a project group of Shop.vbp, Other\\Other.vbp. Convert one of its projects, or make "
                      "one site of them all with --site.\n"},
    };
    for (const auto& c : cases) {
        const auto result = Run(c.arguments);
        EXPECT_EQ(result.status, kRefused) << c.name;
        EXPECT_EQ(result.err.substr(0, c.err.size()), c.err) << c.name << ": " << result.err;
        EXPECT_EQ(result.out, "") << c.name;
    }
    EXPECT_FALSE(fs::exists(dir.Path() + "/out"));
}

TEST_F(SiteCommand, ASecondRunIntoTheSameDirectoryIsRefused) {
    fs::create_directories(dir.Path() + "/out");
    PosixFileSystem first;
    const auto held = first.GuardOutput(dir.Path() + "/out");
    const auto result = Run({"--site", "vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kRefused);
    EXPECT_EQ(result.err, "pellorin: Another conversion is writing into " + dir.Path() + "/out\n");
    EXPECT_TRUE(fs::is_empty(dir.Path() + "/out"));
}

// A link planted in the previous site is neither written through nor emptied when that site is
// replaced: the new site is written into a folder of its own, and the old one removed link and all.
TEST_F(SiteCommand, NothingIsWrittenThroughALinkInTheOutputDirectory) {
    ASSERT_EQ(Run({"--site", "vb/Shop.vbp", "out"}).status, kClean);
    WriteBytes(dir.Path() + "/elsewhere/precious", "precious");
    fs::remove_all(dir.Path() + "/out/Forms");
    fs::create_directory_symlink(dir.Path() + "/elsewhere", dir.Path() + "/out/Forms");
    const auto result = Run({"--site", "vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kClean) << result.out;
    EXPECT_EQ(ReadBytes(dir.Path() + "/elsewhere/precious"), "precious");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() + "/elsewhere"), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::is_symlink(dir.Path() + "/out/Forms"));
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/Forms/Main.frm.html"));
}

TEST_F(SiteCommand, AGroupMakesOneSiteOfItsProjects) {
    WriteBytes(dir.Path() + "/vb/All.vbg", "VBGROUP 5.0\r\nStartupProject=Shop.vbp\r\nProject=Lib\\Lib.vbp\r\n");
    WriteBytes(dir.Path() + "/vb/Lib/Lib.vbp", "Type=OleDll\r\nClass=Basket; Basket.cls\r\nName=\"Lib\"\r\n");
    WriteBytes(dir.Path() + "/vb/Lib/Basket.cls",
               "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\nAttribute VB_Name = \"Basket\"\r\n"
               "Attribute VB_Exposed = True\r\nPublic Sub Add()\r\nEnd Sub\r\n");
    const auto result = Run({"--site", "vb/All.vbg", "out"});
    EXPECT_EQ(result.status, kClean) << result.out;
    for (const char* page : {"index.html", "Shop/index.html", "Lib/index.html", "Lib/Basket.cls.html", "style.css"}) {
        EXPECT_TRUE(fs::exists(dir.Path() + "/out/" + page)) << page;
    }
    const std::string top = ReadBytes(dir.Path() + "/out/index.html");
    EXPECT_NE(top.find("href=\"Shop/index.html\""), std::string::npos);
    EXPECT_NE(top.find("href=\"Lib/index.html\""), std::string::npos);
}

// "a.bas<NUL>/..<NUL>/.." reaches the system as "a.bas" when read and climbs out when its page is
// written: the entry is refused, nothing is written outside, and the rest of the site is made.
TEST_F(SiteCommand, AnEntryWithAControlCharacterIsRefusedAndNothingIsWrittenOutside) {
    const std::string climb = std::string("a.bas\0/..\0/..\0/..\0/..\0/victim\0", 30);
    WriteBytes(dir.Path() + "/vb/Shop.vbp", "Module=Util; util.bas\r\nModule=M; " + climb + "\r\nModule=E; \x1b[2Je.bas\r\n");
    WriteBytes(dir.Path() + "/vb/a.bas", "Attribute VB_Name = \"M\"\r\n");
    WriteBytes(dir.Path() + "/victim", "precious");
    const auto result = Run({"--site", "vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kStepsFailed) << result.out;
    EXPECT_EQ(ReadBytes(dir.Path() + "/victim"), "precious");
    EXPECT_NE(result.out.find("a.bas\\x00/..\\x00/..\\x00/..\\x00/..\\x00/victim\\x00: refused: the path holds a control character"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\\x1b[2Je.bas: refused"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/util.bas.html"));
}

// The system takes names of up to 255 bytes; a page's name keeps within 200 with a hash of the
// whole, and the index links to the page by that name.
TEST_F(SiteCommand, FilesWithTheLongestNamesGetPages) {
    std::string entries;
    for (const std::size_t length : {245u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'm') + ".bas";
        WriteBytes(dir.Path() + "/vb/" + name, "Attribute VB_Name = \"M" + std::to_string(length) + "\"\r\n");
        entries += "Module=M" + std::to_string(length) + "; " + name + "\r\n";
    }
    WriteBytes(dir.Path() + "/vb/Shop.vbp", entries);
    const auto result = Run({"--site", "vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kClean) << result.out;
    const std::string index = ReadBytes(dir.Path() + "/out/index.html");
    std::size_t pages = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path() + "/out")) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("mmmm")) continue;
        ++pages;
        EXPECT_LE(name.size(), 200u) << name;
        EXPECT_NE(index.find("href=\"" + name + "\""), std::string::npos) << name;
    }
    EXPECT_EQ(pages, 3u);
}

// The project may read below its source root: its repository's top folder, else its own folder,
// else what --root names. Each case lists one module; the others of the fixture are read as ever.
struct RootCase {
    const char* name;
    const char* entry;             // the module's entry in the project file
    std::vector<std::string> extra;  // more arguments
    bool repository;               // the project lies in a repository whose top is dir/
    const char* refusal;           // the start of the failure, or "" when the module is read
};

class SourceRoot : public SiteCommand, public ::testing::WithParamInterface<RootCase> {};

TEST_P(SourceRoot, DecidesWhatTheProjectMayRead) {
    const RootCase& c = GetParam();
    WriteBytes(dir.Path() + "/Common/Shared.bas", "Attribute VB_Name = \"Shared\"\r\nPublic Sub Share()\r\nEnd Sub\r\n");
    WriteBytes(dir.Path() + "/secret.txt", "the password\r\n");
    fs::create_symlink(dir.Path() + "/secret.txt", dir.Path() + "/vb/linked.bas");
    if (c.repository) fs::create_directories(dir.Path() + "/.git");
    WriteBytes(dir.Path() + "/vb/Shop.vbp", std::string("Module=Util; util.bas\r\nModule=M; ") + c.entry + "\r\n");
    std::vector<std::string> arguments{"--site"};
    arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
    arguments.insert(arguments.end(), {"vb/Shop.vbp", "out"});
    const auto result = Run(arguments);
    const std::string index = ReadBytes(dir.Path() + "/out/index.html");
    if (*c.refusal == '\0') {
        EXPECT_EQ(result.status, kClean) << result.out;
    } else {
        EXPECT_EQ(result.status, kStepsFailed);
        EXPECT_NE(result.out.find(std::string(c.entry) + ": " + c.refusal), std::string::npos) << result.out;
        EXPECT_EQ(index.find(dir.Path()), std::string::npos) << "the site names a path of the machine";
    }
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/util.bas.html"));
    bool published = false;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path() + "/out")) {
        published = published || (entry.is_regular_file() && ReadBytes(entry.path()).find("the password") != std::string::npos);
    }
    EXPECT_FALSE(published);
}

INSTANTIATE_TEST_SUITE_P(
    Site, SourceRoot,
    ::testing::Values(
        RootCase{"ClimbingToTheSystem", "..\\..\\..\\..\\..\\..\\..\\etc\\passwd", {}, true,
                 "..\\..\\..\\..\\..\\..\\..\\etc\\passwd is outside the source root .. (use --root to widen it)"},
        RootCase{"ALinkOutOfTheRoot", "linked.bas", {}, false,
                 "linked.bas is outside the source root . (use --root to widen it)"},
        RootCase{"ASharedModuleOfTheRepository", "..\\Common\\Shared.bas", {}, true, ""},
        RootCase{"ASharedModuleWithoutARepository", "..\\Common\\Shared.bas", {}, false,
                 "..\\Common\\Shared.bas is outside the source root . (use --root to widen it)"},
        RootCase{"ASharedModuleUnderTheRootGiven", "..\\Common\\Shared.bas", {"--root", "."}, false, ""},
        RootCase{"TheRootGivenStillStopsALink", "linked.bas", {"--root", "vb"}, true,
                 "linked.bas is outside the source root . (use --root to widen it)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SiteCommand, AGroupMemberOutsideTheSourceRootIsNotRead) {
    WriteBytes(dir.Path() + "/vb/All.vbg", "VBGROUP 5.0\r\nStartupProject=Shop.vbp\r\nProject=..\\Lib\\Lib.vbp\r\n");
    WriteBytes(dir.Path() + "/Lib/Lib.vbp", "Type=OleDll\r\nName=\"Lib\"\r\n");
    const auto result = Run({"--site", "vb/All.vbg", "out"});
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_NE(result.out.find("..\\Lib\\Lib.vbp: ..\\Lib\\Lib.vbp is outside the source root . (use --root to widen it)"),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/Shop/util.bas.html"));
    EXPECT_FALSE(fs::exists(dir.Path() + "/out/Lib"));
}

TEST_F(SiteCommand, TheIndexNamesTheSourceRootFromTheProjectsFolder) {
    fs::create_directories(dir.Path() + "/.git");
    EXPECT_EQ(Run({"--site", "vb/Shop.vbp", "out"}).status, kClean);
    EXPECT_NE(ReadBytes(dir.Path() + "/out/index.html").find("<dt>Source root</dt><dd>..</dd>"), std::string::npos);
    fs::remove(dir.Path() + "/.git");
    EXPECT_EQ(Run({"--site", "vb/Shop.vbp", "out2"}).status, kClean);
    EXPECT_NE(ReadBytes(dir.Path() + "/out2/index.html").find("<dt>Source root</dt><dd>the project's folder</dd>"),
              std::string::npos);
}

// A sparse file is as big as it says at no cost to the disk: its size is read before its bytes.
TEST_F(SiteCommand, AFileOverTheLargestSizeIsRefusedBeforeItIsRead) {
    WriteBytes(dir.Path() + "/vb/Shop.vbp", "Module=Util; util.bas\r\nModule=Huge; huge.bas\r\nModule=Big; big.bas\r\n");
    WriteBytes(dir.Path() + "/vb/huge.bas", "");
    fs::resize_file(dir.Path() + "/vb/huge.bas", std::uintmax_t{64} << 30);
    WriteBytes(dir.Path() + "/vb/big.bas", std::string(3000, '\'') + "\r\n");
    const auto result = Run({"--site", "--max-file-size", "2K", "vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kStepsFailed);
    for (const char* file : {"huge.bas", "big.bas"}) {
        EXPECT_NE(result.out.find(std::string(file) + ": refused: larger than the largest file read (--max-file-size)"),
                  std::string::npos)
            << result.out;
    }
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/util.bas.html"));
    EXPECT_EQ(Run({"--site", "--max-file-size", "2X", "vb/Shop.vbp", "out"}).status, kRefused);
}

// A form's binary companion is read under the rules of the files the project lists: a link out of
// the source root is not followed and a huge one is refused by its size, and the form's page is
// still written with placeholders and a note of why.
TEST_F(SiteCommand, AFormsCompanionsObeyTheSourceRootAndTheLargestSize) {
    WriteBytes(dir.Path() + "/secret.frx", "\x0Cthe password");
    fs::create_symlink(dir.Path() + "/secret.frx", dir.Path() + "/vb/forms/Linked.frx");
    WriteBytes(dir.Path() + "/vb/forms/Huge.frx", "");
    fs::resize_file(dir.Path() + "/vb/forms/Huge.frx", std::uintmax_t{64} << 30);
    WriteBytes(dir.Path() + "/vb/forms/MAIN.FRM",
               "VERSION 5.00\r\nBegin VB.Form frmMain \r\n   Caption = $\"Linked.frx\":0000\r\n"
               "   Begin VB.Label lblA \r\n      Caption = $\"Huge.frx\":0000\r\n      Height = 300\r\n      Left = 100\r\n"
               "      Top = 100\r\n      Width = 1200\r\n   End\r\nEnd\r\n"
               "Attribute VB_Name = \"frmMain\"\r\n");
    const auto result = Run({"--site", "--max-file-size", "2K", "vb/Shop.vbp", "out"});
    EXPECT_EQ(result.status, kClean) << result.out;
    const std::string design = ReadBytes(dir.Path() + "/out/Forms/Main.frm.design.html");
    EXPECT_NE(design.find("Linked.frx is outside the source root"), std::string::npos);
    EXPECT_NE(design.find("Huge.frx could not be read (refused: larger than the largest file read"), std::string::npos);
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path() + "/out")) {
        EXPECT_FALSE(entry.is_regular_file() && ReadBytes(entry.path()).find("the password") != std::string::npos)
            << entry.path();
    }
}

// Names that differ in letter case alone are two files on this disk, and both are published;
// two names for one file are one.
TEST_F(SiteCommand, FilesWhoseNamesDifferInLetterCaseAloneBothGetPages) {
    WriteBytes(dir.Path() + "/vb/Shop.vbp", "Module=Lower; a.bas\r\nModule=Upper; A.bas\r\nModule=Again; a.BAS\r\n");
    WriteBytes(dir.Path() + "/vb/a.bas", "Attribute VB_Name = \"Lower\"\r\n");
    WriteBytes(dir.Path() + "/vb/A.bas", "Attribute VB_Name = \"Upper\"\r\n");
    const auto result = Run({"--site", "vb/Shop.vbp", "out"});
    EXPECT_NE(result.out.find("a.BAS: listed twice"), std::string::npos) << result.out;
    EXPECT_NE(ReadBytes(dir.Path() + "/out/a.bas.html").find("Lower"), std::string::npos);
    EXPECT_NE(ReadBytes(dir.Path() + "/out/A.bas-2.html").find("Upper"), std::string::npos);
}

}  // namespace
}  // namespace pellorin
