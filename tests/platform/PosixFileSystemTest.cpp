#include "platform/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/RunTimeError.h"
#include "support/Failures.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

using testing::FailureOf;

class PosixFileSystemTest : public ::testing::Test {
protected:
    std::string First(const std::string& path) {
        std::string line;
        fs.OpenRead(path)->ReadLine(line);
        return line;
    }

    testing::TempDirectory dir;
    PosixFileSystem fs;
};

TEST_F(PosixFileSystemTest, ReadingIgnoresLetterCaseAndTakesBothSeparators) {
    testing::WriteBytes(dir.Path() + "/Forms/frmMain.frm", "main\r\n");
    EXPECT_EQ(First(dir.Path() + "/Forms/frmMain.frm"), "main");
    EXPECT_EQ(First(dir.Path() + "\\FORMS\\FRMMAIN.FRM"), "main");
    EXPECT_EQ(First(dir.Path() + "/forms/../FORMS/./frmmain.FRM"), "main");
}

TEST_F(PosixFileSystemTest, AnExactMatchIsPreferredElseTheFirstInByteOrder) {
    testing::WriteBytes(dir.Path() + "/main.frm", "lower\r\n");
    testing::WriteBytes(dir.Path() + "/MAIN.FRM", "upper\r\n");
    testing::WriteBytes(dir.Path() + "/Main.frm", "mixed\r\n");
    EXPECT_EQ(First(dir.Path() + "/main.frm"), "lower");
    EXPECT_EQ(First(dir.Path() + "/Main.frm"), "mixed");
    EXPECT_EQ(First(dir.Path() + "/mAIN.frm"), "upper");
}

TEST_F(PosixFileSystemTest, AMissingFileIsNotFoundAndAMissingDirectoryIsAMissingPath) {
    EXPECT_EQ(FailureOf([&] { fs.OpenRead(dir.Path() + "/none.vbp"); }), ErrorCode::FileNotFound);
    EXPECT_EQ(FailureOf([&] { fs.OpenRead(dir.Path() + "/no/none.vbp"); }), ErrorCode::PathNotFound);
    EXPECT_EQ(FailureOf([&] { fs.OpenWrite(dir.Path() + "/no/x1.htm"); }), ErrorCode::PathNotFound);
    EXPECT_EQ(FailureOf([&] { fs.OpenRead(dir.Path()); }), ErrorCode::PathFileAccessError);
    EXPECT_EQ(FailureOf([&] { fs.Delete(dir.Path() + "/none.tmp"); }), ErrorCode::FileNotFound);
}

TEST_F(PosixFileSystemTest, MakingADirectoryNeedsItsParent) {
    fs.MakeDirectory(dir.Path() + "/out");
    EXPECT_TRUE(fs.IsDirectory(dir.Path() + "/out"));
    EXPECT_EQ(FailureOf([&] { fs.MakeDirectory(dir.Path() + "/a/b"); }), ErrorCode::PathNotFound);
    EXPECT_EQ(FailureOf([&] { fs.MakeDirectory(dir.Path() + "/out"); }), ErrorCode::PathFileAccessError);
}

TEST_F(PosixFileSystemTest, TheCurrentDirectoryIsTheFileSystemsOwn) {
    const std::string processDirectory = std::filesystem::current_path().string();
    fs.MakeDirectory(dir.Path() + "/out");
    fs.ChangeDirectory(dir.Path() + "/out");
    EXPECT_EQ(fs.CurrentDirectory(), dir.Path() + "/out");
    EXPECT_EQ(std::filesystem::current_path().string(), processDirectory);
    auto page = fs.OpenWrite("x1.htm");
    page->WriteLine("<HTML>");
    page->Close();
    EXPECT_EQ(testing::ReadBytes(dir.Path() + "/out/x1.htm"), "<HTML>\r\n");
    EXPECT_EQ(FailureOf([&] { fs.ChangeDirectory(dir.Path() + "/missing"); }), ErrorCode::PathNotFound);
}

TEST_F(PosixFileSystemTest, WritingCreatesOrEmptiesAndEndsEveryLineInCrLf) {
    testing::WriteBytes(dir.Path() + "/page.htm", "old contents that are longer\r\n");
    auto page = fs.OpenWrite(dir.Path() + "/page.htm");
    page->WriteLine("a");
    page->WriteLine("");
    page->Close();
    EXPECT_EQ(testing::ReadBytes(dir.Path() + "/page.htm"), "a\r\n\r\n");
    EXPECT_TRUE(fs.Exists(dir.Path() + "/page.htm"));
    fs.Delete(dir.Path() + "/page.htm");
    EXPECT_FALSE(fs.Exists(dir.Path() + "/page.htm"));
}

}  // namespace
}  // namespace pellorin
