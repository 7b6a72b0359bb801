#pragma once

#include <cstddef>
#include <functional>

namespace pellorin::model {

// Runs `body(0)` .. `body(count - 1)`, in any order and on any threads, and returns when every
// call has returned. The per-file stages touch only their own file, so a pool of worker threads
// can stand in for the sequential loop without changing the result.
using ForEachIndex = std::function<void(std::size_t count, const std::function<void(std::size_t)>& body)>;

inline void ForEachInOrder(std::size_t count, const std::function<void(std::size_t)>& body) {
    for (std::size_t n = 0; n < count; ++n) body(n);
}

}  // namespace pellorin::model
