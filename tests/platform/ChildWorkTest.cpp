// Work side by side in forked children: each index's bytes come back to the parent whatever child
// made them, a child that fails loses only what it had not finished, and none outlives its owner.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ChildWork.h"

namespace pellorin {
namespace {

std::string PidAndIndex(std::size_t index) { return std::to_string(getpid()) + ":" + std::to_string(index); }

TEST(ChildWork, EachIndexComesBackFromAChildSideBySide) {
    ChildWork work(std::vector<std::size_t>(7, 5), 3, PidAndIndex);
    EXPECT_EQ(work.Children(), 3u);
    const std::vector<std::optional<std::string>> results = work.Collect();
    ASSERT_EQ(results.size(), 7u);
    std::set<std::string> pids;
    for (std::size_t n = 0; n < results.size(); ++n) {
        ASSERT_TRUE(results[n]) << n;
        const std::string pid = results[n]->substr(0, results[n]->find(':'));
        EXPECT_EQ(results[n]->substr(pid.size()), ":" + std::to_string(n));
        EXPECT_NE(pid, std::to_string(getpid()));
        pids.insert(pid);
    }
    EXPECT_EQ(pids.size(), 3u);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child was not reaped";
}

TEST(ChildWork, BigResultsAndEmptyOnesComeBackWhole) {
    ChildWork work({1, 1, 1}, 2, [](std::size_t n) { return n == 1 ? std::string() : std::string(3'000'000, 'a' + n); });
    const std::vector<std::optional<std::string>> results = work.Collect();
    ASSERT_TRUE(results[0] && results[1] && results[2]);
    EXPECT_EQ(*results[0], std::string(3'000'000, 'a'));
    EXPECT_EQ(*results[1], "");
    EXPECT_EQ(*results[2], std::string(3'000'000, 'c'));
}

TEST(ChildWork, AChildThatFailsLosesOnlyWhatItHadNotFinished) {
    // Equal weights are dealt round: the first child takes 0 and 2, the second 1 and 3.
    ChildWork work(std::vector<std::size_t>(4, 1), 2, [](std::size_t n) {
        if (n == 2) _exit(3);
        if (n == 3) throw std::bad_alloc();
        return std::to_string(n);
    });
    const std::vector<std::optional<std::string>> results = work.Collect();
    EXPECT_EQ(results[0], std::optional<std::string>("0"));
    EXPECT_EQ(results[1], std::optional<std::string>("1"));
    EXPECT_FALSE(results[2]);
    EXPECT_FALSE(results[3]);
}

TEST(ChildWork, TheHeaviestAreDealtFirstOntoTheLightestShare) {
    // 9 then 1 in one child, 5 and 4 in the other.
    ChildWork work({1, 9, 4, 5}, 2, PidAndIndex);
    const std::vector<std::optional<std::string>> results = work.Collect();
    const auto pid = [&](std::size_t n) { return results[n]->substr(0, results[n]->find(':')); };
    EXPECT_NE(pid(1), pid(3));
    EXPECT_EQ(pid(1), pid(0));
    EXPECT_EQ(pid(3), pid(2));
}

TEST(ChildWork, NoChildForOneProcessOrOneIndex) {
    for (const auto& [weights, processes] : {std::pair{std::vector<std::size_t>{1, 2, 3}, 1},
                                             std::pair{std::vector<std::size_t>{1}, 4},
                                             std::pair{std::vector<std::size_t>{}, 4}}) {
        ChildWork work(weights, processes, PidAndIndex);
        EXPECT_EQ(work.Children(), 0u);
        const std::vector<std::optional<std::string>> results = work.Collect();
        EXPECT_EQ(results.size(), weights.size());
        for (const auto& result : results) EXPECT_FALSE(result);
    }
}

TEST(ChildWork, ChildrenNotCollectedAreStoppedAndReaped) {
    {
        ChildWork work({1, 1}, 2, [](std::size_t) {
            sleep(600);
            return std::string();
        });
        EXPECT_EQ(work.Children(), 2u);
    }
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace pellorin
