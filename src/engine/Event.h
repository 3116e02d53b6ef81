#pragma once

#include <functional>
#include <vector>

namespace cs {

// Handlers bound to a widget event, in the order they were bound.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    void add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    void invoke(Args... args) const {
        // A handler may bind more handlers; those run from the next event on.
        std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            handlers_[i](args...);
        }
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace cs
