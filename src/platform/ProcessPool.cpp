#include "platform/ProcessPool.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <numeric>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pellorin {

namespace {

// MSG_NOSIGNAL: a child that has died ends the exchange, not this process.
bool SendAll(int socket, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t sent = send(socket, at, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        at += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool ReceiveAll(int socket, void* data, std::size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = recv(socket, at, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// A message: its size, then its bytes.
bool SendMessage(int socket, std::string_view bytes) {
    const std::uint64_t size = bytes.size();
    return SendAll(socket, &size, sizeof size) && SendAll(socket, bytes.data(), bytes.size());
}

std::optional<std::string> ReceiveMessage(int socket) {
    std::uint64_t size = 0;
    if (!ReceiveAll(socket, &size, sizeof size)) return std::nullopt;
    std::string bytes(size, '\0');
    if (!ReceiveAll(socket, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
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

// A child ends with the thread that forked it, so that an interrupted run leaves none working on;
// keeps none of the parent's files open (a lock on the output directory ends with the run that
// took it); answers until its socket closes. No exit handlers or destructors run: those are the
// parent's.
[[noreturn]] void Serve(const ProcessPool::Work& work, int socket, pid_t parent) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    CloseAllBut(socket);
    try {
        while (const std::optional<std::string> request = ReceiveMessage(socket)) {
            if (!SendMessage(socket, work(*request))) _exit(1);
        }
    } catch (...) {
        _exit(1);
    }
    _exit(0);
}

}  // namespace

ProcessPool::ProcessPool(int processes, const Work& work) {
    const pid_t parent = getpid();
    for (int n = 0; n < processes; ++n) {
        int sockets[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(sockets[0]);
            Serve(work, sockets[1], parent);
        }
        close(sockets[1]);
        if (pid < 0) {
            close(sockets[0]);
            break;
        }
        children_.push_back({pid, sockets[0]});
    }
}

ProcessPool::~ProcessPool() {
    for (const Child& child : children_) {
        if (child.socket >= 0) close(child.socket);
        kill(child.pid, SIGKILL);  // what it may still be working on is no one's
        int status = 0;
        while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

std::vector<std::optional<std::string>> ProcessPool::Answers(const std::vector<std::string>& requests) {
    std::vector<std::optional<std::string>> answers(requests.size());
    std::vector<std::size_t> order(requests.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return requests[a].size() > requests[b].size(); });
    constexpr std::size_t kIdle = static_cast<std::size_t>(-1);
    std::vector<std::size_t> asked(children_.size(), kIdle);  // by child, the request it works on
    std::size_t next = 0;
    const auto fail = [&](Child& child) {
        close(child.socket);
        child.socket = -1;
        kill(child.pid, SIGKILL);
    };
    const auto ask = [&](std::size_t c) {
        Child& child = children_[c];
        while (child.socket >= 0 && next < order.size()) {
            if (SendMessage(child.socket, requests[order[next]])) {
                asked[c] = order[next++];
                return;
            }
            fail(child);
        }
    };
    for (std::size_t c = 0; c < children_.size(); ++c) ask(c);
    for (;;) {
        std::vector<pollfd> waiting;
        std::vector<std::size_t> of;
        for (std::size_t c = 0; c < children_.size(); ++c) {
            if (asked[c] == kIdle) continue;
            waiting.push_back({children_[c].socket, POLLIN, 0});
            of.push_back(c);
        }
        if (waiting.empty()) break;
        if (poll(waiting.data(), waiting.size(), -1) < 0) {
            if (errno == EINTR) continue;
            // An answer read late would be taken for the next call's: these children are done with.
            for (const std::size_t c : of) fail(children_[c]);
            break;
        }
        for (std::size_t w = 0; w < waiting.size(); ++w) {
            if (waiting[w].revents == 0) continue;
            const std::size_t c = of[w];
            std::optional<std::string> answer = ReceiveMessage(children_[c].socket);
            if (answer) {
                answers[asked[c]] = std::move(answer);
            } else {
                fail(children_[c]);
            }
            asked[c] = kIdle;
            ask(c);
        }
    }
    return answers;
}

}  // namespace pellorin
