#pragma once

#include <functional>
#include <vector>

namespace cs {

// Outside services finish their work later; their notifications wait here and are run on the
// game thread at one fixed point of the frame (see docs/engine.md), never from inside a call.
class MainThreadQueue {
  public:
    void post(std::function<void()> notification) { pending_.push_back(std::move(notification)); }

    // Runs what was posted before this call; what those notifications post waits for the next.
    void deliver() {
        if (pending_.empty()) {
            return;
        }
        running_.swap(pending_);
        for (auto& notification : running_) {
            notification();
        }
        running_.clear();
    }

    bool empty() const { return pending_.empty(); }

  private:
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace cs
