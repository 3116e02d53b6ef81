#pragma once

#include <functional>
#include <memory>

#include "engine/MainThreadQueue.h"

namespace cs {

// Posts a sandbox service's notifications to the game thread. Those still queued when the
// notifier is destroyed are dropped instead of reaching a destroyed service.
class SandboxNotifier {
  public:
    explicit SandboxNotifier(MainThreadQueue& queue) : queue_(queue) {}
    SandboxNotifier(const SandboxNotifier&) = delete;
    SandboxNotifier& operator=(const SandboxNotifier&) = delete;

    void post(std::function<void()> notification) {
        queue_.post(
            [alive = std::weak_ptr<const bool>(alive_), notification = std::move(notification)] {
                if (!alive.expired()) {
                    notification();
                }
            });
    }

  private:
    MainThreadQueue& queue_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace cs
