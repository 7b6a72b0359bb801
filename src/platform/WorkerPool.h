#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pellorin {

// Runs work(index, worker) for every index below `count` on `workers` threads (worker counting
// from 0), and merge(index) on the calling thread in index order, each as soon as its work and
// every merge before it are done. Work runs at most two indexes a worker ahead of the merges,
// so that what waits to be merged stays bounded. With one worker everything runs on the calling
// thread, one index after the other, work then merge.
void RunInOrder(int workers, std::size_t count, const std::function<void(std::size_t, int)>& work,
                const std::function<void(std::size_t)>& merge);
// The same with work running at most `ahead` indexes in front of the merges, for work that leaves
// little to merge: a long index then holds back no more than the merges after it.
void RunInOrder(int workers, std::size_t count, std::size_t ahead, const std::function<void(std::size_t, int)>& work,
                const std::function<void(std::size_t)>& merge);

// Worker threads kept from one RunInOrder to the next, for a run of many stages: starting a
// thread maps its stack, which holds up the page faults of every thread already working.
class WorkerTeam {
public:
    // With fewer than two workers, none: everything runs on the calling thread.
    explicit WorkerTeam(int workers);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    // As the function of that name, on this team's workers; one call at a time.
    void RunInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t, int)>& work,
                    const std::function<void(std::size_t)>& merge);

private:
    struct Batch;
    void Serve(int worker);

    std::mutex mutex_;
    // Each woken only when it can go on: a wake-up of every thread at every index would cost more
    // than short work itself.
    std::condition_variable workReady_;  // the workers: an index to take, or closing
    std::condition_variable mergeReady_;  // the calling thread: the index it merges next is done
    Batch* batch_ = nullptr;  // the call under way
    int idle_ = 0;            // workers waiting for work
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace pellorin
