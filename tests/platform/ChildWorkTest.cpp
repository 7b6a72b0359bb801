// Work beside this process in a forked child: its bytes come back whole, a child that fails gives
// nothing rather than part, and none outlives its owner.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ChildWork.h"

namespace pellorin {
namespace {

TEST(ChildWork, TheChildsBytesComeBackWhole) {
    const std::string parent = std::to_string(getpid());
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{5'000'000}}) {
        ChildWork work([size] { return std::to_string(getpid()) + ":" + std::string(size, 'x'); });
        ASSERT_TRUE(work.Started());
        const std::optional<std::string> bytes = work.Collect();
        ASSERT_TRUE(bytes);
        const std::string pid = bytes->substr(0, bytes->find(':'));
        EXPECT_NE(pid, parent) << "made in this process";
        EXPECT_EQ(bytes->substr(pid.size()), ":" + std::string(size, 'x'));
        EXPECT_FALSE(work.Collect()) << "once";
    }
}

TEST(ChildWork, AChildThatFailsGivesNothing) {
    for (const ChildWork::Work& failing : std::vector<ChildWork::Work>{
             [] { return _exit(3), std::string("never"); },
             []() -> std::string { throw std::bad_alloc(); },
             [] { return raise(SIGKILL), std::string("never"); }}) {
        ChildWork work(failing);
        ASSERT_TRUE(work.Started());
        EXPECT_FALSE(work.Collect());
    }
}

TEST(ChildWork, AChildNotCollectedIsStoppedAndReaped) {
    {
        ChildWork work([] {
            sleep(600);
            return std::string();
        });
        EXPECT_TRUE(work.Started());
    }
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace pellorin
