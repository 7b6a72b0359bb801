#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace pellorin {

// Work for a library that keeps global state and so cannot run on several threads, run side by
// side in forked child processes instead: each child is a copy of this process, works out its
// share of the indexes and leaves their bytes in an anonymous file, which the parent reads once
// the children have ended. A fork costs the parent time in proportion to its memory, so it forks
// one child, which forks the others and waits for them. The work must touch nothing another
// thread may hold locked at the fork (the caller's own locks, streams) and must not start threads.
class ChildWork {
public:
    using Work = std::function<std::string(std::size_t index)>;

    // Starts up to `processes` children for weights.size() indexes, heaviest first, each child
    // taking the next index onto the lightest share. Starts none for fewer than two processes or
    // indexes, or where the system cannot: Collect then gives nothing for those indexes.
    ChildWork(const std::vector<std::size_t>& weights, int processes, const Work& work);
    // Stops and reaps the children not yet collected.
    ~ChildWork();
    ChildWork(const ChildWork&) = delete;
    ChildWork& operator=(const ChildWork&) = delete;

    // Waits for every child, once. By index: its bytes, or nothing where no child made them
    // (none started, or the child failed before it got there).
    std::vector<std::optional<std::string>> Collect();

    // How many children the work was shared among.
    std::size_t Children() const { return children_; }

private:
    std::size_t count_;
    std::size_t children_ = 0;
    std::vector<int> results_;  // by child, the anonymous file it writes to
    pid_t leader_ = -1;  // the child that starts the others, until reaped
};

}  // namespace pellorin
