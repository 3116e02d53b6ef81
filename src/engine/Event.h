#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cs {

// Handlers bound to a widget event, in the order they were bound.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    // Names one bound handler, to unbind it again.
    using Binding = std::uint64_t;

    Event() = default;
    // A copy has the handlers bound so far, but connections stay with the event they were made on.
    Event(const Event& other) : entries_(other.entries_), lastBinding_(other.lastBinding_) {}
    Event& operator=(const Event& other) {
        entries_ = other.entries_;
        lastBinding_ = other.lastBinding_;
        return *this;
    }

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

    // Binds `handler` for as long as the returned connection lives; it may outlive the event.
    class Connection;
    [[nodiscard]] Connection connect(Handler handler);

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
    // Lets a connection tell whether its event still exists.
    std::shared_ptr<Event*> self_ = std::make_shared<Event*>(this);
};

// A handler bound while its owner lives: a component that listens to a longer-lived object keeps
// one as a member, so its handler goes with it.
template <class... Args>
class Event<Args...>::Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<Event*> event, Binding binding)
        : event_(std::move(event)), binding_(binding) {}
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            event_ = std::move(other.event_);
            binding_ = std::exchange(other.binding_, 0);
        }
        return *this;
    }
    // A copied component listens on its own: its copy of a connection is empty.
    Connection(const Connection& /*other*/) {}
    Connection& operator=(const Connection& other) {
        if (this != &other) {
            disconnect();
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (std::shared_ptr<Event*> event = event_.lock(); event && binding_ != 0) {
            (*event)->remove(binding_);
        }
        event_.reset();
        binding_ = 0;
    }

  private:
    std::weak_ptr<Event*> event_;
    Binding binding_ = 0;
};

template <class... Args>
typename Event<Args...>::Connection Event<Args...>::connect(Handler handler) {
    return Connection(self_, add(std::move(handler)));
}

}  // namespace cs
