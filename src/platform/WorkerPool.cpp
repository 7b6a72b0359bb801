#include "platform/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace pellorin {

int CoreCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

void RunInOrder(int workers, std::size_t count, const std::function<void(std::size_t, int)>& work,
                const std::function<void(std::size_t)>& merge) {
    RunInOrder(workers, count, 2 * static_cast<std::size_t>(std::max(workers, 1)), work, merge);
}

void RunInOrder(int workers, std::size_t count, std::size_t ahead, const std::function<void(std::size_t, int)>& work,
                const std::function<void(std::size_t)>& merge) {
    if (workers <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i, 0);
            merge(i);
        }
        return;
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> done(count, 0);
    std::size_t next = 0;
    std::size_t merged = 0;
    bool stopping = false;
    ahead = std::max<std::size_t>(ahead, 1);

    const auto run = [&](int worker) {
        for (;;) {
            std::size_t index;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stopping || next >= count || next < merged + ahead; });
                if (stopping || next >= count) return;
                index = next++;
            }
            work(index, worker);
            {
                std::lock_guard lock(mutex);
                done[index] = 1;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker) threads.emplace_back(run, worker);

    std::exception_ptr failure;
    try {
        for (std::size_t i = 0; i < count; ++i) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return done[i] != 0; });
            }
            merge(i);
            {
                std::lock_guard lock(mutex);
                merged = i + 1;
            }
            changed.notify_all();
        }
    } catch (...) {
        failure = std::current_exception();
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace pellorin
