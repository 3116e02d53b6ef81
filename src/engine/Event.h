#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cs {

// Handlers bound to a widget event, in the order they were bound.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    // Names one bound handler, to unbind it again.
    using Binding = std::uint64_t;

    Binding add(Handler handler) {
        entries_.push_back({++lastBinding_, std::make_shared<const Handler>(std::move(handler))});
        return lastBinding_;
    }
    // A handler unbound while the event runs is not called after that.
    void remove(Binding binding) {
        std::erase_if(entries_, [binding](const Entry& e) { return e.binding == binding; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    void invoke(Args... args) const {
        // Handlers bound meanwhile run from the next event on; each one called is kept alive
        // for its call even if it unbinds itself.
        const std::vector<Entry> bound = entries_;
        for (const Entry& entry : bound) {
            if (stillBound(entry.binding)) {
                (*entry.handler)(args...);
            }
        }
    }

  private:
    struct Entry {
        Binding binding;
        std::shared_ptr<const Handler> handler;
    };
    bool stillBound(Binding binding) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [binding](const Entry& e) { return e.binding == binding; });
    }

    std::vector<Entry> entries_;
    Binding lastBinding_ = 0;
};

}  // namespace cs
