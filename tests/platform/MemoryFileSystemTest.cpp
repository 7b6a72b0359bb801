#include "platform/MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace pellorin {
namespace {

TEST(MemoryFileSystem, TheNthOperationOnAPathFailsAndTheOthersDoNot) {
    MemoryFileSystem fs;
    fs.AddDirectory("C:\\OUT");
    fs.Fail(FileOperation::WriteLine, "C:\\OUT\\X2.HTM", 3, ErrorCode::DiskFull);
    auto other = fs.OpenWrite("C:\\OUT\\X1.HTM");
    for (int i = 0; i < 5; ++i) other->WriteLine("x");
    auto page = fs.OpenWrite("C:\\OUT\\X2.HTM");
    page->WriteLine("1");
    page->WriteLine("2");
    try {
        page->WriteLine("3");
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::DiskFull);
    }
    page.reset();
    other->Close();
    EXPECT_EQ(fs.Contents("C:\\OUT\\X1.HTM"), "x\r\nx\r\nx\r\nx\r\nx\r\n");
    EXPECT_EQ(fs.Contents("C:\\OUT\\X2.HTM"), std::nullopt) << "an abandoned page leaves nothing behind";
}

TEST(MemoryFileSystem, AGuardedRunWritesOnlyBeneathItsDirectoryAndKeepsOthersOut) {
    MemoryFileSystem fs;
    fs.AddDirectory("C:\\OUT");
    fs.AddDirectory("C:\\ELSEWHERE");
    {
        const auto guard = fs.GuardOutput("C:\\Out");
        EXPECT_THROW(fs.GuardOutput("C:\\OUT"), RunTimeError);
        EXPECT_NO_THROW(fs.OpenWrite("C:\\OUT\\X1.HTM")->Close());
        try {
            fs.OpenWrite("C:\\ELSEWHERE\\X1.HTM");
            FAIL();
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.Code(), ErrorCode::OutsideOutput);
        }
        EXPECT_THROW(fs.MakeDirectory("C:\\OUTSIDE"), RunTimeError);
    }
    EXPECT_NO_THROW(fs.GuardOutput("C:\\OUT"));
    EXPECT_NO_THROW(fs.OpenWrite("C:\\ELSEWHERE\\X1.HTM")->Close());
}

TEST(MemoryFileSystem, PathsKeepTheirCaseButReadingIgnoresIt) {
    MemoryFileSystem fs;
    fs.AddFile("C:\\VB\\Form1.frm", "VERSION 4.00\r\n");
    EXPECT_NO_THROW(fs.OpenRead("C:\\VB\\FORM1.FRM"));
    EXPECT_EQ(fs.Contents("C:\\VB\\FORM1.FRM"), std::nullopt);
    EXPECT_EQ(fs.Contents("C:/VB/Form1.frm"), "VERSION 4.00\r\n");
}

TEST(MemoryFileSystem, MissingFilesAndPathsAreToldApart) {
    MemoryFileSystem fs;
    fs.AddDirectory("C:\\VB");
    const auto code = [&](const std::string& path) {
        try {
            fs.OpenRead(path);
        } catch (const RunTimeError& error) {
            return error.Code();
        }
        return ErrorCode::DeviceIoError;
    };
    EXPECT_EQ(code("C:\\VB\\NONE.VBP"), ErrorCode::FileNotFound);
    EXPECT_EQ(code("C:\\NO\\NONE.VBP"), ErrorCode::PathNotFound);
}

}  // namespace
}  // namespace pellorin
