/*
 * Runs posted jobs on one thread, with a queue and two flags under one mutex.
 */
#include "platform/desktop/worker.h"

namespace vemora {

Worker::Worker() : thread_(&Worker::serve, this) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        isClosing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    // Wakes all, since the thread and callers of waitUntilIdle() share the condition.
    changed_.notify_all();
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !isBusy_; });
}

void Worker::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return isClosing_ || !jobs_.empty(); });
        // Empty here means closing; jobs still queued are run first.
        if (jobs_.empty()) return;
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so waitUntilIdle() can't miss a job between queue
        // and run.
        isBusy_ = true;
        // Unlocked, so that others, and the job itself, can post meanwhile.
        lock.unlock();
        job();
        lock.lock();
        isBusy_ = false;
        changed_.notify_all();
    }
}

}  // namespace vemora
