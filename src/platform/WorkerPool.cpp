#include "platform/WorkerPool.h"

#include <algorithm>
#include <exception>

namespace pellorin {

void RunInOrder(int workers, std::size_t count, const std::function<void(std::size_t, int)>& work,
                const std::function<void(std::size_t)>& merge) {
    RunInOrder(workers, count, 2 * static_cast<std::size_t>(std::max(workers, 1)), work, merge);
}

void RunInOrder(int workers, std::size_t count, std::size_t ahead, const std::function<void(std::size_t, int)>& work,
                const std::function<void(std::size_t)>& merge) {
    WorkerTeam(count <= 1 ? 1 : workers).RunInOrder(count, ahead, work, merge);
}

struct WorkerTeam::Batch {
    std::size_t count;
    std::size_t ahead;
    const std::function<void(std::size_t, int)>& work;
    std::vector<char> done;
    std::size_t next = 0;
    std::size_t merged = 0;
    std::size_t working = 0;  // workers inside work() for this batch
    bool waiting = false;     // the calling thread waits for the index it merges next
    bool stopping = false;

    bool Open() const { return !stopping && next < count && next < merged + ahead; }
};

WorkerTeam::WorkerTeam(int workers) {
    if (workers < 2) return;
    for (int worker = 0; worker < workers; ++worker) threads_.emplace_back([this, worker] { Serve(worker); });
}

WorkerTeam::~WorkerTeam() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    workReady_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerTeam::Serve(int worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
        while (!closing_ && (batch_ == nullptr || !batch_->Open())) {
            ++idle_;
            workReady_.wait(lock);
            --idle_;
        }
        if (closing_) return;
        Batch& batch = *batch_;
        const std::size_t index = batch.next++;
        ++batch.working;
        lock.unlock();
        batch.work(index, worker);
        lock.lock();
        batch.done[index] = 1;
        --batch.working;
        if (batch.waiting && (index == batch.merged || batch.working == 0)) mergeReady_.notify_one();
    }
}

void WorkerTeam::RunInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t, int)>& work,
                            const std::function<void(std::size_t)>& merge) {
    if (threads_.empty() || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i, 0);
            merge(i);
        }
        return;
    }
    Batch batch{count, std::max<std::size_t>(ahead, 1), work, std::vector<char>(count, 0)};
    {
        std::lock_guard lock(mutex_);
        batch_ = &batch;
    }
    workReady_.notify_all();
    std::exception_ptr failure;
    try {
        for (std::size_t i = 0; i < count; ++i) {
            {
                std::unique_lock lock(mutex_);
                batch.waiting = true;
                mergeReady_.wait(lock, [&] { return batch.done[i] != 0; });
                batch.waiting = false;
            }
            merge(i);
            bool opened;
            {
                std::lock_guard lock(mutex_);
                batch.merged = i + 1;
                // The window has moved on by one index, which a waiting worker can take.
                opened = idle_ > 0 && batch.Open();
            }
            if (opened) workReady_.notify_one();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    {
        // The batch lives on this stack: no worker may still be in it.
        std::unique_lock lock(mutex_);
        batch.stopping = true;
        batch.waiting = true;
        mergeReady_.wait(lock, [&] { return batch.working == 0; });
        batch_ = nullptr;
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace pellorin
