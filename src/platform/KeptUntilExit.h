#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace pellorin {

// Hands `object` to the end of the process instead of freeing it: a model of millions of small
// allocations takes longer to free one by one than the system takes to drop the whole heap at exit.
// It stays reachable, from a list that is itself never freed, so a leak checker does not count it.
template <class T>
void KeepUntilExit(std::unique_ptr<T> object) {
    static std::mutex mutex;
    static auto* const kept = new std::vector<std::shared_ptr<void>>();
    const std::lock_guard lock(mutex);
    kept->push_back(std::shared_ptr<T>(std::move(object)));
}

}  // namespace pellorin
