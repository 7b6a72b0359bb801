#include "platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace pellorin {
namespace {

struct PoolCase {
    const char* name;
    int workers;
    std::size_t count;
    std::size_t ahead = 0;  // how far work may run in front of the merges; 0: as far as by default
};

class WorkerPool : public ::testing::TestWithParam<PoolCase> {};

TEST_P(WorkerPool, MergesEveryIndexInOrderAndNeverRunsFarAhead) {
    const PoolCase c = GetParam();
    std::vector<int> results(c.count, -1);
    std::vector<std::size_t> merged;
    std::atomic<std::size_t> mergedCount{0};
    std::atomic<bool> tooFarAhead{false};
    std::mutex workersSeen;
    std::vector<int> workerOf(c.count, -1);
    const std::size_t ahead = c.ahead != 0 ? c.ahead : 2 * static_cast<std::size_t>(std::max(1, c.workers));
    const auto work = [&](std::size_t i, int worker) {
        if (i >= mergedCount.load() + ahead) tooFarAhead = true;
        results[i] = static_cast<int>(i * i);
        std::lock_guard lock(workersSeen);
        workerOf[i] = worker;
    };
    const auto merge = [&](std::size_t i) {
        EXPECT_EQ(results[i], static_cast<int>(i * i)) << "merged before its work was done";
        merged.push_back(i);
        mergedCount = i + 1;
    };
    if (c.ahead != 0) {
        RunInOrder(c.workers, c.count, c.ahead, work, merge);
    } else {
        RunInOrder(c.workers, c.count, work, merge);
    }
    ASSERT_EQ(merged.size(), c.count);
    for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(merged[i], i);
    EXPECT_FALSE(tooFarAhead);
    for (int worker : workerOf) EXPECT_TRUE(worker >= 0 && worker < std::max(1, c.workers));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorkerPool,
                         ::testing::Values(PoolCase{"Nothing", 4, 0}, PoolCase{"OneWorker", 1, 50},
                                           PoolCase{"OneIndex", 8, 1}, PoolCase{"FewerIndexesThanWorkers", 8, 3},
                                           PoolCase{"Many", 8, 500}, PoolCase{"OneAhead", 4, 100, 1},
                                           PoolCase{"FarAhead", 8, 500, 400}),
                         [](const auto& info) { return info.param.name; });

TEST(WorkerPoolFailure, AFailingMergeStopsTheWorkersAndIsPassedOn) {
    std::atomic<std::size_t> worked{0};
    EXPECT_THROW(RunInOrder(
                     4, 1000, [&](std::size_t, int) { ++worked; },
                     [&](std::size_t i) {
                         if (i == 10) throw std::runtime_error("merge");
                     }),
                 std::runtime_error);
    EXPECT_LT(worked.load(), 1000u) << "work stops soon after the failure";
}

TEST(WorkerTeam, RunsOneCallAfterAnotherOnTheSameWorkers) {
    WorkerTeam team(4);
    for (std::size_t count : {100u, 1u, 0u, 37u}) {
        std::vector<std::atomic<int>> worked(count);
        std::vector<std::size_t> merged;
        team.RunInOrder(
            count, 8, [&](std::size_t i, int worker) {
                ++worked[i];
                EXPECT_TRUE(worker >= 0 && worker < 4);
            },
            [&](std::size_t i) {
                EXPECT_EQ(worked[i].load(), 1) << i;
                merged.push_back(i);
            });
        ASSERT_EQ(merged.size(), count);
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(merged[i], i);
    }
}

TEST(WorkerTeam, GoesOnWorkingAfterAFailedMerge) {
    WorkerTeam team(4);
    EXPECT_THROW(team.RunInOrder(
                     1000, 8, [](std::size_t, int) {},
                     [](std::size_t i) {
                         if (i == 10) throw std::runtime_error("merge");
                     }),
                 std::runtime_error);
    std::atomic<std::size_t> worked{0};
    std::size_t merged = 0;
    team.RunInOrder(50, 8, [&](std::size_t, int) { ++worked; }, [&](std::size_t) { ++merged; });
    EXPECT_EQ(worked.load(), 50u);
    EXPECT_EQ(merged, 50u);
}

}  // namespace
}  // namespace pellorin
