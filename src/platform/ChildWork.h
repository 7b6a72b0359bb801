#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace pellorin {

// Work for a library that keeps global state and so cannot run on several threads, run beside
// this process in a forked child instead: the child is a copy of this process, does the work and
// leaves its bytes in an anonymous file, which the parent reads once the child has ended. The work
// must touch nothing another thread may hold locked at the fork (the caller's own locks, streams)
// and must not start threads.
class ChildWork {
public:
    using Work = std::function<std::string()>;

    // Forks the child, which runs `work` and ends; none where the system cannot fork.
    explicit ChildWork(const Work& work);
    // Stops and reaps a child not yet collected.
    ~ChildWork();
    ChildWork(const ChildWork&) = delete;
    ChildWork& operator=(const ChildWork&) = delete;

    bool Started() const { return started_; }

    // Waits for the child, once: its bytes, or nothing where there was no child or it failed.
    std::optional<std::string> Collect();

private:
    bool started_ = false;
    int results_ = -1;  // the anonymous file the child writes to
    pid_t child_ = -1;  // until reaped
};

}  // namespace pellorin
