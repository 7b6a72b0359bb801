// What the real disk does for a run: writes stay beneath the output directory, links below it
// are never followed, a page appears whole or not at all, only regular files are read, and two
// runs never share a directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/OutputTree.h"
#include "platform/PosixFileSystem.h"
#include "platform/RunTimeError.h"
#include "support/SmallDisk.h"
#include "support/Failures.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

using testing::FailureOf;

void WritePage(FileSystem& disk, const std::string& path, const std::string& line) {
    auto page = disk.OpenWrite(path);
    page->WriteLine(line);
    page->Close();
}

class GuardedOutput : public ::testing::Test {
protected:
    GuardedOutput() {
        fs::create_directories(out);
        fs::create_directories(outside);
        WriteBytes(victim, "precious\n");
    }

    testing::TempDirectory dir;
    const std::string out = dir.Path() + "/out";
    const std::string outside = dir.Path() + "/outside";
    const std::string victim = outside + "/victim.htm";
    PosixFileSystem disk;
};

TEST_F(GuardedOutput, APageReplacesALinkOfItsNameAndNeverWritesThroughIt) {
    for (const char* name : {"x1.htm", "form1.tmp"}) {
        fs::create_symlink(victim, out + "/" + name);
        const auto guard = disk.GuardOutput(out);
        WritePage(disk, out + "/" + name, "<HTML>");
        EXPECT_EQ(ReadBytes(victim), "precious\n") << name;
        EXPECT_FALSE(fs::is_symlink(out + "/" + name)) << name;
        EXPECT_EQ(ReadBytes(out + "/" + name), "<HTML>\r\n") << name;
    }
}

TEST_F(GuardedOutput, ALinkedDirectoryBelowTheOutputIsRefusedForEveryWrite) {
    fs::create_directory_symlink(outside, out + "/forms");
    const auto guard = disk.GuardOutput(out);
    const std::function<void()> writes[] = {
        [&] { WritePage(disk, out + "/forms/about.htm", "<HTML>"); },
        [&] { disk.MakeDirectory(out + "/forms/sub"); },
        [&] { disk.Delete(out + "/forms/victim.htm"); },
    };
    for (const auto& write : writes) EXPECT_EQ(FailureOf(write), ErrorCode::LinkBelowOutput);
    EXPECT_EQ(ReadBytes(victim), "precious\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
}

TEST_F(GuardedOutput, TheOutputDirectoryItselfMayBeALink) {
    fs::create_directory_symlink(outside, dir.Path() + "/named");
    const auto guard = disk.GuardOutput(dir.Path() + "/named");
    WritePage(disk, dir.Path() + "/named/0.htm", "<HTML>");
    EXPECT_EQ(ReadBytes(outside + "/0.htm"), "<HTML>\r\n");
}

TEST_F(GuardedOutput, NothingOutsideTheOutputDirectoryIsWrittenWhileARunHoldsIt) {
    const auto guard = disk.GuardOutput(out);
    EXPECT_EQ(FailureOf([&] { WritePage(disk, victim, "<HTML>"); }), ErrorCode::OutsideOutput);
    EXPECT_EQ(FailureOf([&] { WritePage(disk, out + "/../outside/x.htm", "<HTML>"); }), ErrorCode::OutsideOutput);
    EXPECT_EQ(FailureOf([&] { disk.Delete(victim); }), ErrorCode::OutsideOutput);
    EXPECT_EQ(ReadBytes(victim), "precious\n");
}

// A NUL cuts a path short where the system reads it: "a\0/..\0" would reach it as "a/..".
// Each path below climbs out in its own way, and must be refused before anything is opened,
// whether the kernel resolves the path at once or it is walked a component at a time.
struct ClimbingCase {
    const char* name;
    std::string below;  // after the output directory and its "/"
};

class ClimbingOut : public GuardedOutput, public ::testing::WithParamInterface<ClimbingCase> {};

TEST_P(ClimbingOut, IsRefusedAndWritesNothingOutside) {
    const std::string& below = GetParam().below;
    {
        const auto guard = disk.GuardOutput(out);
        FailureOf([&] { WritePage(disk, out + "/" + below, "<HTML>"); });
    }
    const OutputTree tree(out);
    EXPECT_EQ(FailureOf([&] { tree.ParentOf(out + "/" + below); }), ErrorCode::OutsideOutput);
    FileDescriptor root(open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(FailureOf([&] { OpenDirectoryBeneathByWalk(root.Get(), below, out); }), ErrorCode::OutsideOutput);
    EXPECT_EQ(ReadBytes(victim), "precious\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Posix, ClimbingOut,
    ::testing::Values(ClimbingCase{"NulBeforeEachClimb", std::string("a.bas\0/..\0/..\0/outside/victim.htm\0", 34)},
                      ClimbingCase{"NulInTheLeaf", std::string("x/..\0", 6)},
                      ClimbingCase{"DotDotBetween", "a/../../outside/victim.htm"},
                      ClimbingCase{"EmptyComponent", "a//b.htm"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whenever a run stops, the name holds a whole page, the old or the new: it is never missing, as
// it would be for a moment if the old page were removed before the new one took its name.
TEST_F(GuardedOutput, APageIsNeverMissingWhileItIsReplaced) {
    WriteBytes(out + "/x1.htm", "old\r\n");
    const auto guard = disk.GuardOutput(out);
    std::atomic<bool> done{false};
    std::atomic<int> missing{0};
    std::thread watcher([&] {
        struct stat info {};
        while (!done) missing += stat((out + "/x1.htm").c_str(), &info) != 0 ? 1 : 0;
    });
    for (int n = 0; n < 2000; ++n) WritePage(disk, out + "/x1.htm", "new");
    done = true;
    watcher.join();
    EXPECT_EQ(missing, 0);
}

TEST_F(GuardedOutput, NamesUpToTheSystemsLimitAreWritten) {
    const auto guard = disk.GuardOutput(out);
    for (const std::size_t length : {245u, 250u, 255u}) {
        const std::string name(length, 'n');
        WritePage(disk, out + "/" + name, "<HTML>");
        EXPECT_EQ(ReadBytes(out + "/" + name), "<HTML>\r\n") << length;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 3);
}

TEST_F(GuardedOutput, ASecondRunIntoTheSameDirectoryIsRefusedUntilTheFirstEnds) {
    PosixFileSystem other;
    {
        const auto guard = disk.GuardOutput(out);
        EXPECT_EQ(FailureOf([&] { other.GuardOutput(out + "/"); }), ErrorCode::DirectoryBusy);
    }
    EXPECT_NO_THROW(other.GuardOutput(out));
}

TEST_F(GuardedOutput, AnAbandonedPageLeavesTheOldOneAndNoTemporaryFile) {
    WriteBytes(out + "/x1.htm", "old\r\n");
    {
        auto page = disk.OpenWrite(out + "/x1.htm");
        page->WriteLine("new, never finished");
    }
    EXPECT_EQ(ReadBytes(out + "/x1.htm"), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
}

TEST_F(GuardedOutput, AFullDiskLeavesNoCutOffPage) {
    testing::SmallDisk small(64 * 1024);
    if (!small.Available()) GTEST_SKIP() << small.Why();
    WriteBytes(small.Path() + "/x1.htm", "old\r\n");
    const auto guard = disk.GuardOutput(small.Path());
    const ErrorCode code = FailureOf([&] {
        auto page = disk.OpenWrite(small.Path() + "/x1.htm");
        for (int i = 0; i < 20000; ++i) page->WriteLine("<A HREF=\"#x\">a line of the page</A><BR>");
        page->Close();
    });
    EXPECT_EQ(code, ErrorCode::DiskFull);
    EXPECT_EQ(ReadBytes(small.Path() + "/x1.htm"), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(small.Path()), fs::directory_iterator()), 1);
}

// Opening must return at once whatever the entry is: a FIFO with no writer would block a
// plain open for ever, and a device would be read for ever.
TEST(PosixReading, OnlyRegularFilesAreReadAndNothingBlocks) {
    testing::TempDirectory dir;
    ASSERT_EQ(mkfifo((dir.Path() + "/pipe.frm").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.Path() + "/zero.frm");
    fs::create_symlink("/dev/urandom", dir.Path() + "/random.bas");
    PosixFileSystem disk;
    const auto started = std::chrono::steady_clock::now();
    for (const char* name : {"pipe.frm", "zero.frm", "random.bas", "PIPE.FRM"}) {
        EXPECT_EQ(FailureOf([&] { disk.OpenRead(dir.Path() + "/" + name); }), ErrorCode::NotRegularFile) << name;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << "no open blocked";
}

TEST(PosixReading, EachDirectoryIsListedOnceForNamesInAnyCase) {
    testing::TempDirectory dir;
    WriteBytes(dir.Path() + "/Forms/frmMain.frm", "main\r\n");
    PosixFileSystem disk;
    std::string line;
    disk.OpenRead(dir.Path() + "/FORMS/FRMMAIN.FRM")->ReadLine(line);
    EXPECT_EQ(line, "main");
    // A file added after the directory was listed is found by its exact name all the same.
    WriteBytes(dir.Path() + "/Forms/Other.frm", "other\r\n");
    disk.OpenRead(dir.Path() + "/Forms/Other.frm")->ReadLine(line);
    EXPECT_EQ(line, "other");
    // A new run lists anew.
    disk.GuardOutput(dir.Path() + "/out");
    disk.OpenRead(dir.Path() + "/forms/OTHER.FRM")->ReadLine(line);
    EXPECT_EQ(line, "other");
}

}  // namespace
}  // namespace pellorin
