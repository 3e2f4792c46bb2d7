#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vemora {

/// One thread beside the frame that runs jobs one at a time, in the order in which they were posted. Going, it
/// finishes every job that was posted.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    void post(std::function<void()> job);
    /// Returns once every job posted so far has ended.
    void waitUntilIdle();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool isBusy_ = false;
    bool isClosing_ = false;
    std::thread thread_;  // Last, so that it starts after the rest is made.
};

}  // namespace vemora
