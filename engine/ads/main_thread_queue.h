#pragma once
// MainThreadQueue: actions posted from any thread (a service's worker, a timer) and run on the
// main thread when the frame delivers them. Each delivery runs what was posted before it began;
// what those actions post waits for the next delivery, so a chain of posts cannot stall a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace mc {

class MainThreadQueue {
public:
    void post(std::function<void()> action);
    // Main thread only. Returns how many actions ran.
    size_t deliver();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace mc
