#include "platform/CpuCount.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace pellorin {

namespace {

constexpr std::int64_t kMostSettingBytes = 4096;  // a cgroup setting is one short line

std::optional<std::string> Contents(FileSystem& fs, const std::string& path) {
    try {
        if (!fs.Exists(path)) return std::nullopt;
        return fs.ReadBytes(path, kMostSettingBytes);
    } catch (const std::exception&) {
        return std::nullopt;  // a file that cannot be read sets no limit
    }
}

std::optional<long long> Number(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// CPUs from a quota and a period: a quota of 150000 per 100000 lets the group run 1.5 CPUs' worth.
std::optional<int> Cpus(std::optional<long long> quota, std::optional<long long> period) {
    if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;  // -1 or "max": no quota
    return static_cast<int>(std::min<long long>((*quota + *period - 1) / *period, 1 << 16));
}

// "max 100000" or "150000 100000".
std::optional<int> CpusOfCpuMax(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    return Cpus(Number(text.substr(0, space)), Number(text.substr(space + 1)));
}

// The group and every group above it, each of which may hold a quota of its own.
std::vector<std::string> GroupAndParents(std::string group) {
    std::vector<std::string> groups;
    while (!group.empty() && group != "/") {
        groups.push_back(group);
        group.resize(group.rfind('/'));
    }
    groups.push_back("");
    return groups;
}

// The lowest quota of the v2 group (line "0::/path") or of the v1 group holding the cpu
// controller (line "N:cpu,cpuacct:/path") of /proc/self/cgroup.
std::optional<int> QuotaCpus(FileSystem& fs, const std::string& root) {
    const std::optional<std::string> groups = Contents(fs, root + "/proc/self/cgroup");
    if (!groups) return std::nullopt;
    std::optional<int> lowest;
    const auto limit = [&](std::optional<int> cpus) {
        if (cpus) lowest = lowest ? std::min(*lowest, *cpus) : *cpus;
    };
    std::string_view rest = *groups;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos) continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string group(line.substr(second + 1));
        if (line.substr(0, first) == "0" && controllers.empty()) {
            for (const std::string& at : GroupAndParents(group)) {
                if (const auto text = Contents(fs, root + "/sys/fs/cgroup" + at + "/cpu.max")) limit(CpusOfCpuMax(*text));
            }
            continue;
        }
        bool cpu = false;
        for (std::string_view names = controllers; !names.empty();) {
            const std::size_t comma = std::min(names.find(','), names.size());
            cpu = cpu || names.substr(0, comma) == "cpu";
            names.remove_prefix(std::min(comma + 1, names.size()));
        }
        if (!cpu) continue;
        for (const char* mount : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}) {
            for (const std::string& at : GroupAndParents(group)) {
                const std::string base = root + mount + at;
                const auto quota = Contents(fs, base + "/cpu.cfs_quota_us");
                const auto period = Contents(fs, base + "/cpu.cfs_period_us");
                if (quota && period) limit(Cpus(Number(*quota), Number(*period)));
            }
        }
    }
    return lowest;
}

int AffinityCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

}  // namespace

int CoreCount(FileSystem& fs, int affinityCpus, const std::string& root) {
    const int cpus = std::max(affinityCpus, 1);
    const std::optional<int> quota = QuotaCpus(fs, root);
    return quota ? std::clamp(*quota, 1, cpus) : cpus;
}

int CoreCount(FileSystem& fs) { return CoreCount(fs, AffinityCpus(), ""); }

}  // namespace pellorin
