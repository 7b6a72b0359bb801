#include "platform/ChildWork.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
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

// Every file above standard error closed but `kept`.
void CloseAllBut(int kept) {
    constexpr unsigned kFirst = 3;  // standard input, output and error stay, for a library's complaints
    const auto at = static_cast<unsigned>(kept);
    const bool closed = (at <= kFirst || close_range(kFirst, at - 1, 0) == 0) && close_range(at + 1, ~0U, 0) == 0;
    if (closed) return;
    const long most = sysconf(_SC_OPEN_MAX);
    for (int fd = static_cast<int>(kFirst); fd < (most > 0 ? most : 1024); ++fd) {
        if (fd != kept) close(fd);
    }
}

// The child ends with the process that forked it, so that an interrupted run does not leave it
// working on; the parent's files stay the parent's (a lock on the output directory ends with the
// run that took it); no exit handlers or destructors run: those belong to the parent. Its bytes
// follow their size, so that a child killed halfway leaves nothing that reads as whole.
[[noreturn]] void RunChild(const ChildWork::Work& work, int results, pid_t parent) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    CloseAllBut(results);
    try {
        const std::string bytes = work();
        const std::uint64_t size = bytes.size();
        _exit(WriteAll(results, &size, sizeof size) && WriteAll(results, bytes.data(), bytes.size()) ? 0 : 1);
    } catch (...) {
        _exit(1);
    }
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

int Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

}  // namespace

ChildWork::ChildWork(const Work& work) {
    results_ = memfd_create("pellorin-child-work", MFD_CLOEXEC);
    if (results_ < 0) return;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) RunChild(work, results_, parent);
    if (child < 0) return;
    child_ = child;
    started_ = true;
}

ChildWork::~ChildWork() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        Reap(child_);
    }
    if (results_ >= 0) close(results_);
}

std::optional<std::string> ChildWork::Collect() {
    if (child_ <= 0) return std::nullopt;
    const int status = Reap(child_);
    child_ = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::string bytes = ReadAll(results_);
    std::uint64_t size = 0;
    if (bytes.size() < sizeof size) return std::nullopt;
    std::copy_n(bytes.data(), sizeof size, reinterpret_cast<char*>(&size));
    if (size != bytes.size() - sizeof size) return std::nullopt;
    return bytes.substr(sizeof size);
}

}  // namespace pellorin
