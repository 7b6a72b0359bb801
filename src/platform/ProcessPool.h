#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace pellorin {

// Child processes that each answer the requests sent to them with `work`, for a library that
// keeps global state and so cannot run on several threads: side by side, in processes, it can.
// They are forked when the pool is made, which should be while this process is small: a fork
// costs in proportion to the memory forked, and makes the parent copy each page it writes for as
// long as the child lives. The work must touch nothing another thread may hold locked at the fork
// (the caller's own locks, streams) and must not start threads.
class ProcessPool {
public:
    using Work = std::function<std::string(std::string_view request)>;

    // Starts up to `processes` children; none where the system cannot.
    ProcessPool(int processes, const Work& work);
    // Stops the children.
    ~ProcessPool();
    ProcessPool(const ProcessPool&) = delete;
    ProcessPool& operator=(const ProcessPool&) = delete;

    std::size_t Size() const { return children_.size(); }

    // By request, its answer: the requests are handed to the children the longest first, one at a
    // time each, as they come free. Nothing for a request whose child failed (that child is not
    // asked again), nor for any when there are no children. One call at a time.
    std::vector<std::optional<std::string>> Answers(const std::vector<std::string>& requests);

private:
    struct Child {
        pid_t pid = -1;
        int socket = -1;  // -1 once it has failed
    };
    std::vector<Child> children_;
};

}  // namespace pellorin
