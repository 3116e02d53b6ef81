#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace cs {

// What a routine may wait for (co_await one of these inside a Routine).
struct WaitForSeconds {  // scaled time: held while the time scale is 0
    float seconds;
};
struct WaitForSecondsRealtime {  // real time: runs on whatever the time scale
    float seconds;
};
struct NextFrame {};   // resume after the next frame's Update
struct EndOfFrame {};  // resume at the end of this frame, after rendering
struct WaitUntil {     // resume after Update of the first frame in which this holds
    std::function<bool()> condition;
};

enum class WaitKind { Start, NextFrame, ScaledTime, RealTime, EndOfFrame, Until, Child };

class Routine;

// A routine that waits across frames: a C++20 coroutine run by the engine's routine scheduler.
class Routine {
  public:
    struct promise_type {
        WaitKind kind = WaitKind::Start;
        double seconds = 0;
        std::function<bool()> condition;
        std::exception_ptr failure;
        // A routine awaiting another runs it to its end first (co_await FadeTo(...)).
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) {
            return wait(WaitKind::ScaledTime, w.seconds);
        }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            return wait(WaitKind::RealTime, w.seconds);
        }
        std::suspend_always await_transform(NextFrame) { return wait(WaitKind::NextFrame, 0); }
        std::suspend_always await_transform(EndOfFrame) { return wait(WaitKind::EndOfFrame, 0); }
        // Awaited by name only: g++ 12 destroys a lambda temporary inside a co_await operand
        // twice, so `co_await WaitUntil{[state] {...}}` would free what the condition owns.
        // Build it first: `WaitUntil answered{[state] {...}}; co_await answered;`
        std::suspend_always await_transform(WaitUntil& w) {
            condition = std::move(w.condition);
            return wait(WaitKind::Until, 0);
        }
        std::suspend_always await_transform(WaitUntil&&) = delete;
        std::suspend_always await_transform(Routine&& routine);

      private:
        std::suspend_always wait(WaitKind k, double s) {
            kind = k;
            seconds = s;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine to its owner (the scheduler), which destroys it.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

inline std::suspend_always Routine::promise_type::await_transform(Routine&& routine) {
    child = routine.release();
    return wait(WaitKind::Child, 0);
}

}  // namespace cs
