/*
 * Moves actions from any thread to the main thread: post appends under the mutex, and deliver
 * swaps the list into a local batch that it runs in posting order.
 */
#include "engine/ads/main_thread_queue.h"

namespace mc {

void MainThreadQueue::post(std::function<void()> action) {
    // Calling an empty std::function throws, so none may reach deliver.
    if (!action) return;
    std::lock_guard<std::mutex> lock(mutex_);
    actions_.push_back(std::move(action));
}

size_t MainThreadQueue::deliver() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(actions_);
    }
    // Run outside the lock: an action may post again.
    for (auto& action : batch) action();
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return actions_.size();
}

}  // namespace mc
