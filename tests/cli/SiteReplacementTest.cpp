// A new site takes the previous one's place whole, or not at all: a signal, a full disk or a
// directory that holds something else leave what was there as it was.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "cli/CommandLine.h"
#include "platform/PosixFileSystem.h"
#include "support/CommandLineRun.h"
#include "support/SmallDisk.h"
#include "support/SyntheticProject.h"
#include "support/TempDirectory.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Every file below `directory` with its bytes, and every directory, by relative path.
std::map<std::string, std::string> Tree(const std::string& directory) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        const std::string relative = fs::relative(entry.path(), directory).string();
        tree[relative] = entry.is_directory() ? std::string("(directory)") : ReadBytes(entry.path().string());
    }
    return tree;
}

// What lies beside the output directory: the staging folder must be gone after every run.
std::vector<std::string> Beside(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(directory).parent_path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SiteReplacement : public ::testing::Test {
protected:
    SiteReplacement() {
        WriteBytes(dir.Path() + "/small/Shop.vbp", "Module=Util; util.bas\r\n");
        WriteBytes(dir.Path() + "/small/util.bas", "Attribute VB_Name = \"Util\"\r\nPublic Sub Twice()\r\nEnd Sub\r\n");
    }

    testing::CommandLineResult Run(std::vector<std::string> arguments) {
        return testing::RunPellorin(disk, dir.Path(), std::move(arguments));
    }

    testing::TempDirectory dir;
    PosixFileSystem disk;
};

// The program is run as a child and stopped while it writes: it ends by the signal, and the site
// it would have replaced is there byte for byte, with nothing beside it.
TEST_F(SiteReplacement, AStopLeavesThePreviousSiteAsItWas) {
    const std::string project = testing::WriteSyntheticProject(dir.Path() + "/big");
    const std::string out = dir.Path() + "/out";
    ASSERT_EQ(Run({"--site", "small/Shop.vbp", "out"}).status, kClean);
    const auto previous = Tree(out);
    const auto beside = Beside(out);
    for (const int signal : {SIGTERM, SIGINT}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDOUT_FILENO);
            execl(PELLORIN_CLI, PELLORIN_CLI, "--quiet", "--jobs", "2", "--site", project.c_str(), out.c_str(), nullptr);
            _exit(127);
        }
        // Stopped once it has begun to write the new site.
        const std::string staging = dir.Path() + "/.out.pellorin-new";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(fs::exists(staging) && !fs::is_empty(staging)) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(Tree(out), previous);
        EXPECT_EQ(Beside(out), beside);
    }
}

TEST_F(SiteReplacement, AFullDiskLeavesThePreviousSiteAsItWas) {
    testing::SmallDisk small(2 << 20);
    ASSERT_TRUE(small.Available()) << small.Why();
    const std::string out = small.Path() + "/out";
    ASSERT_EQ(Run({"--site", "small/Shop.vbp", out}).status, kClean);
    const auto previous = Tree(out);
    const std::string project = testing::WriteSyntheticProject(dir.Path() + "/big", {10, 2, 2000});
    const auto result = Run({"--site", project, out});
    EXPECT_EQ(result.status, kStepsFailed);
    EXPECT_NE(result.out.find("The site was not written: " + out + " is as it was"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Disk full"), std::string::npos) << result.out;
    EXPECT_EQ(Tree(out), previous);
    EXPECT_EQ(Beside(out), std::vector<std::string>{"out"});
}

// A directory that is a mount point (a container's volume) cannot be renamed: the new site is
// staged inside it and its entries take the old ones' places.
TEST_F(SiteReplacement, AMountedOutputDirectoryIsReplacedInside) {
    testing::SmallDisk small(8 << 20);
    ASSERT_TRUE(small.Available()) << small.Why();
    ASSERT_EQ(Run({"--site", "small/Shop.vbp", small.Path()}).status, kClean);
    WriteBytes(small.Path() + "/Old/gone.bas.html", "an earlier page");
    const auto result = Run({"--site", "small/Shop.vbp", small.Path()});
    EXPECT_EQ(result.status, kClean) << result.out << result.err;
    EXPECT_FALSE(fs::exists(small.Path() + "/Old"));
    EXPECT_TRUE(fs::exists(small.Path() + "/util.bas.html"));
    EXPECT_FALSE(fs::exists(small.Path() + "/.pellorin-new"));
    EXPECT_FALSE(fs::exists(small.Path() + "/.pellorin-old"));
}

// A user who may write in the output directory but not beside it (a web server's folder) still
// gets the site: it is staged inside.
TEST_F(SiteReplacement, AnOutputDirectoryWhoseParentCannotBeWrittenIsReplacedInside) {
    ASSERT_EQ(geteuid(), 0u) << "the test takes another user's part";
    const uid_t nobody = 65534;
    fs::create_directories(dir.Path() + "/www/html");
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir.Path() + "/small", fs::perms::all);
    ASSERT_EQ(chown((dir.Path() + "/www/html").c_str(), nobody, nobody), 0);
    // The other user runs a copy: the build tree may lie where only root can reach, as in /root.
    const std::string program = dir.Path() + "/pellorin";
    fs::copy_file(PELLORIN_CLI, program);
    fs::permissions(program, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    for (int run = 0; run < 2; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDOUT_FILENO);
            if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(126);
            const std::string project = dir.Path() + "/small/Shop.vbp";
            const std::string out = dir.Path() + "/www/html";
            execl(program.c_str(), program.c_str(), "--quiet", "--site", project.c_str(), out.c_str(), nullptr);
            _exit(127);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_TRUE(fs::exists(dir.Path() + "/www/html/util.bas.html"));
    EXPECT_FALSE(fs::exists(dir.Path() + "/www/html/.pellorin-new"));
    EXPECT_EQ(Beside(dir.Path() + "/www/html"), std::vector<std::string>{"html"});
}

TEST_F(SiteReplacement, NothingOfAnEarlierSiteOutlivesANewOne) {
    ASSERT_EQ(Run({"--site", "small/Shop.vbp", "out"}).status, kClean);
    WriteBytes(dir.Path() + "/out/Old/gone.bas.html", "an earlier page");
    WriteBytes(dir.Path() + "/small/Shop.vbp", "Module=Util; util.bas\r\nModule=More; more.bas\r\n");
    WriteBytes(dir.Path() + "/small/more.bas", "Attribute VB_Name = \"More\"\r\n");
    EXPECT_EQ(Run({"--site", "small/Shop.vbp", "out"}).status, kClean);
    EXPECT_FALSE(fs::exists(dir.Path() + "/out/Old"));
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/more.bas.html"));
    EXPECT_FALSE(fs::exists(dir.Path() + "/.out.pellorin-new"));
}

// A directory of other files is not taken for a site: replacing it would throw them away.
TEST_F(SiteReplacement, ADirectoryThatHoldsNoSiteIsReplacedOnlyWithForce) {
    WriteBytes(dir.Path() + "/out/notes.txt", "mine");
    const auto refused = Run({"--site", "small/Shop.vbp", "out"});
    EXPECT_EQ(refused.status, kRefused);
    EXPECT_EQ(refused.err, "pellorin: " + dir.Path() +
                               "/out holds files that are not a site: name an empty or new directory, or give --force "
                               "to replace what it holds\n");
    EXPECT_EQ(ReadBytes(dir.Path() + "/out/notes.txt"), "mine");
    EXPECT_EQ(Run({"--site", "--force", "small/Shop.vbp", "out"}).status, kClean);
    EXPECT_FALSE(fs::exists(dir.Path() + "/out/notes.txt"));
    EXPECT_TRUE(fs::exists(dir.Path() + "/out/util.bas.html"));
}

// The user may name a link to the directory: the link stays, and leads to the new site.
TEST_F(SiteReplacement, TheOutputDirectoryMayBeALink) {
    fs::create_directories(dir.Path() + "/real");
    fs::create_directory_symlink(dir.Path() + "/real", dir.Path() + "/out");
    ASSERT_EQ(Run({"--site", "small/Shop.vbp", "out"}).status, kClean);
    EXPECT_TRUE(fs::is_symlink(dir.Path() + "/out"));
    EXPECT_TRUE(fs::exists(dir.Path() + "/real/util.bas.html"));
}

}  // namespace
}  // namespace pellorin
