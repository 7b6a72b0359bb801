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

void CloseAllBut(int kept) {
    constexpr unsigned kFirst = 3;  // standard input, output and error stay, for a library's complaints
    const auto keptAt = static_cast<unsigned>(kept);
    const bool closed = (keptAt <= kFirst || close_range(kFirst, keptAt - 1, 0) == 0) &&
                        close_range(keptAt + 1, ~0U, 0) == 0;
    if (closed) return;
    const long most = sysconf(_SC_OPEN_MAX);
    for (int fd = static_cast<int>(kFirst); fd < (most > 0 ? most : 1024); ++fd) {
        if (fd != kept) close(fd);
    }
}

// Each index's bytes as a record: the index, the size, the bytes.
[[noreturn]] void RunChild(const std::vector<std::size_t>& indexes, int results, const ChildWork::Work& work,
                           pid_t parent) {
    // Ended with the run: an interrupted run does not leave its children working on.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    // The parent's files stay the parent's: a lock on the output directory must end with the
    // run that took it, not with its slowest child.
    CloseAllBut(results);
    try {
        for (const std::size_t index : indexes) {
            const std::string bytes = work(index);
            const std::uint64_t header[2] = {index, bytes.size()};
            if (!WriteAll(results, header, sizeof header) || !WriteAll(results, bytes.data(), bytes.size())) _exit(1);
        }
    } catch (...) {
        _exit(1);
    }
    // No exit handlers, no destructors: they belong to the parent.
    _exit(0);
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

void Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

ChildWork::ChildWork(const std::vector<std::size_t>& weights, int processes, const Work& work) : count_(weights.size()) {
    if (processes < 2 || count_ < 2) return;
    std::vector<std::size_t> order(count_);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    const std::size_t shares = std::min(static_cast<std::size_t>(processes), count_);
    std::vector<std::vector<std::size_t>> indexes(shares);
    std::vector<std::size_t> load(shares, 0);
    for (const std::size_t index : order) {
        const auto lightest = static_cast<std::size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        indexes[lightest].push_back(index);
        load[lightest] += weights[index] + 1;
    }
    const pid_t parent = getpid();
    for (const std::vector<std::size_t>& share : indexes) {
        const int results = memfd_create("pellorin-child-work", MFD_CLOEXEC);
        if (results < 0) break;
        const pid_t pid = fork();
        if (pid == 0) RunChild(share, results, work, parent);
        if (pid < 0) {
            close(results);
            break;
        }
        children_.push_back({pid, results});
    }
}

ChildWork::~ChildWork() {
    for (const Child& child : children_) {
        if (child.pid > 0) {
            kill(child.pid, SIGKILL);
            Reap(child.pid);
        }
        if (child.results >= 0) close(child.results);
    }
}

std::vector<std::optional<std::string>> ChildWork::Collect() {
    std::vector<std::optional<std::string>> out(count_);
    for (Child& child : children_) {
        if (child.pid <= 0) continue;
        Reap(child.pid);
        child.pid = -1;
        // Whole records only: a child that failed has left those it finished.
        const std::string bytes = ReadAll(child.results);
        std::size_t at = 0;
        while (bytes.size() - at >= 2 * sizeof(std::uint64_t)) {
            std::uint64_t header[2];
            std::memcpy(header, bytes.data() + at, sizeof header);
            at += sizeof header;
            if (header[1] > bytes.size() - at) break;
            if (header[0] < count_) out[header[0]] = bytes.substr(at, header[1]);
            at += header[1];
        }
        close(child.results);
        child.results = -1;
    }
    return out;
}

}  // namespace pellorin
