#include "platform/CpuCount.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <vector>

#include "platform/MemoryFileSystem.h"

namespace pellorin {
namespace {

struct GroupCase {
    const char* name;
    int affinity;
    std::vector<std::pair<std::string, std::string>> files;  // beneath the fake root
    int expected;
};

class CpuCountCase : public ::testing::TestWithParam<GroupCase> {};

TEST_P(CpuCountCase, IsTheAffinityCappedByTheLowestQuota) {
    const GroupCase& c = GetParam();
    MemoryFileSystem fs;
    for (const auto& [path, contents] : c.files) fs.AddFile("/fake" + path, contents);
    EXPECT_EQ(CoreCount(fs, c.affinity, "/fake"), c.expected);
}

const char* const kV2 = "0::/job/run\n";
const char* const kV1 = "12:pids:/job\n4:cpu,cpuacct:/job/run\n1:name=systemd:/\n";

INSTANTIATE_TEST_SUITE_P(
    Groups, CpuCountCase,
    ::testing::Values(
        GroupCase{"NoControlGroupFiles", 15, {}, 15},
        GroupCase{"V2WithoutQuota", 15, {{"/proc/self/cgroup", kV2}, {"/sys/fs/cgroup/job/run/cpu.max", "max 100000\n"}}, 15},
        GroupCase{"V2QuotaRoundedUp", 15, {{"/proc/self/cgroup", kV2}, {"/sys/fs/cgroup/job/run/cpu.max", "150000 100000\n"}}, 2},
        GroupCase{"V2QuotaOfAParentGroup",
                  15,
                  {{"/proc/self/cgroup", kV2},
                   {"/sys/fs/cgroup/job/run/cpu.max", "max 100000\n"},
                   {"/sys/fs/cgroup/job/cpu.max", "300000 100000\n"}},
                  3},
        GroupCase{"V2QuotaAboveTheAffinity", 2, {{"/proc/self/cgroup", kV2}, {"/sys/fs/cgroup/job/run/cpu.max", "800000 100000\n"}}, 2},
        GroupCase{"V2QuotaBelowOneCpu", 8, {{"/proc/self/cgroup", kV2}, {"/sys/fs/cgroup/cpu.max", "20000 100000\n"}}, 1},
        GroupCase{"V2MalformedQuota", 8, {{"/proc/self/cgroup", kV2}, {"/sys/fs/cgroup/cpu.max", "lots\n"}}, 8},
        GroupCase{"V1Quota",
                  15,
                  {{"/proc/self/cgroup", kV1},
                   {"/sys/fs/cgroup/cpu,cpuacct/job/run/cpu.cfs_quota_us", "400000\n"},
                   {"/sys/fs/cgroup/cpu,cpuacct/job/run/cpu.cfs_period_us", "100000\n"}},
                  4},
        GroupCase{"V1NoQuota",
                  15,
                  {{"/proc/self/cgroup", kV1},
                   {"/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "-1\n"},
                   {"/sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n"}},
                  15},
        GroupCase{"V1QuotaOfAnotherController",
                  15,
                  {{"/proc/self/cgroup", "3:cpuset:/job\n"},
                   {"/sys/fs/cgroup/cpu/job/cpu.cfs_quota_us", "100000\n"},
                   {"/sys/fs/cgroup/cpu/job/cpu.cfs_period_us", "100000\n"}},
                  15}),
    [](const auto& info) { return std::string(info.param.name); });

// What `taskset -c 0,1` does to the process, done to this thread: the default is then 2 workers.
TEST(CpuCount, IsTheNumberOfCpusTheThreadMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    int chosen = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && chosen < 2; ++cpu) {
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &two);
            ++chosen;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    MemoryFileSystem fs;
    const int count = CoreCount(fs);
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(count, chosen);
}

}  // namespace
}  // namespace pellorin
