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
    page->WriteLine("4");
    page.reset();
    EXPECT_EQ(fs.Contents("C:\\OUT\\X2.HTM"), "1\r\n2\r\n4\r\n");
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
