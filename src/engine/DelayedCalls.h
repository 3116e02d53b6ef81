#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace cs {

class Component;

// Named operations to run after a delay of scaled time (Component::Invoke).
class DelayedCalls {
  public:
    void schedule(Component& owner, std::string name, double due, std::function<void()> action);
    void cancel(const Component& owner, std::string_view name);  // empty name: all of owner's
    bool pending(const Component& owner, std::string_view name) const;
    // Runs every call due at `now` whose owner still exists, in order of due time.
    void run(double now);
    std::size_t size() const { return calls_.size(); }

  private:
    struct Call {
        Ref<Component> owner;
        ObjectId ownerId;
        std::string name;
        double due;
        std::uint64_t order;
        std::function<void()> action;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::vector<Call> due_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace cs
