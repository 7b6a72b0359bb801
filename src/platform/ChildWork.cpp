#include "platform/ChildWork.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pellorin {

namespace {

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, at, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Every file above standard error closed but those `kept`, which are sorted.
void CloseAllBut(const std::vector<int>& kept) {
    unsigned next = 3;  // standard input, output and error stay, for a library's complaints
    bool closed = true;
    for (const int fd : kept) {
        const auto at = static_cast<unsigned>(fd);
        if (at > next) closed = closed && close_range(next, at - 1, 0) == 0;
        next = std::max(next, at + 1);
    }
    closed = closed && close_range(next, ~0U, 0) == 0;
    if (closed) return;
    const long most = sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < (most > 0 ? most : 1024); ++fd) {
        if (std::find(kept.begin(), kept.end(), fd) == kept.end()) close(fd);
    }
}

// A child's first steps: it ends with the process that forked it, so that an interrupted run
// does not leave its children working on; and the parent's files stay the parent's (a lock on the
// output directory must end with the run that took it, not with its slowest child).
void BecomeChild(pid_t parent, const std::vector<int>& kept) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    CloseAllBut(kept);
}

// Each index's bytes as a record: the index, the size, the bytes.
bool RunShare(const std::vector<std::size_t>& indexes, int results, const ChildWork::Work& work) {
    try {
        for (const std::size_t index : indexes) {
            const std::string bytes = work(index);
            const std::uint64_t header[2] = {index, bytes.size()};
            if (!WriteAll(results, header, sizeof header) || !WriteAll(results, bytes.data(), bytes.size())) return false;
        }
    } catch (...) {
        return false;
    }
    return true;
}

void Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The first child: it starts a child for every other share, does the first share itself and ends
// once they all have. No exit handlers, no destructors: those belong to the parent.
[[noreturn]] void Lead(const std::vector<std::vector<std::size_t>>& shares, const std::vector<int>& results,
                       const ChildWork::Work& work, pid_t parent) {
    std::vector<int> kept = results;
    std::sort(kept.begin(), kept.end());
    BecomeChild(parent, kept);
    const pid_t leader = getpid();
    std::vector<pid_t> started;
    for (std::size_t share = 1; share < shares.size(); ++share) {
        const pid_t pid = fork();
        if (pid == 0) {
            BecomeChild(leader, {results[share]});
            _exit(RunShare(shares[share], results[share], work) ? 0 : 1);
        }
        if (pid > 0) started.push_back(pid);
    }
    const bool done = RunShare(shares.front(), results.front(), work);
    for (const pid_t pid : started) Reap(pid);
    _exit(done ? 0 : 1);
}

std::string ReadAll(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || status.st_size <= 0) return {};
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

ChildWork::ChildWork(const std::vector<std::size_t>& weights, int processes, const Work& work) : count_(weights.size()) {
    if (processes < 2 || count_ < 2) return;
    std::vector<std::size_t> order(count_);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    std::vector<std::vector<std::size_t>> shares(std::min(static_cast<std::size_t>(processes), count_));
    std::vector<std::size_t> load(shares.size(), 0);
    for (const std::size_t index : order) {
        const auto lightest = static_cast<std::size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        shares[lightest].push_back(index);
        load[lightest] += weights[index] + 1;
    }
    for (std::size_t share = 0; share < shares.size(); ++share) {
        const int results = memfd_create("pellorin-child-work", MFD_CLOEXEC);
        if (results < 0) return;
        results_.push_back(results);
    }
    const pid_t parent = getpid();
    const pid_t leader = fork();
    if (leader == 0) Lead(shares, results_, work, parent);
    if (leader < 0) return;
    leader_ = leader;
    children_ = shares.size();
}

ChildWork::~ChildWork() {
    // The others end with the leader.
    if (leader_ > 0) {
        kill(leader_, SIGKILL);
        Reap(leader_);
    }
    for (const int results : results_) close(results);
}

std::vector<std::optional<std::string>> ChildWork::Collect() {
    std::vector<std::optional<std::string>> out(count_);
    if (leader_ <= 0) return out;
    Reap(leader_);
    leader_ = -1;
    for (const int results : results_) {
        // Whole records only: a child that failed has left those it finished.
        const std::string bytes = ReadAll(results);
        std::size_t at = 0;
        while (bytes.size() - at >= 2 * sizeof(std::uint64_t)) {
            std::uint64_t header[2];
            std::memcpy(header, bytes.data() + at, sizeof header);
            at += sizeof header;
            if (header[1] > bytes.size() - at) break;
            if (header[0] < count_) out[header[0]] = bytes.substr(at, header[1]);
            at += header[1];
        }
    }
    return out;
}

}  // namespace pellorin
