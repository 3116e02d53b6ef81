#pragma once

#include <exception>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace cs {

class Component;
class Time;
class Transcript;

// Runs the routines of components; each waits for one of the kinds in Routine.h.
class RoutineScheduler {
  public:
    RoutineScheduler(const Time& time, Transcript& transcript)
        : time_(time), transcript_(transcript) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    void start(Component& owner, Routine routine);
    void stopAll(const Component& owner);
    // After Update: frame, time and condition waits that are over.
    void resumeAfterUpdate();
    // After rendering: end-of-frame waits.
    void resumeEndOfFrame();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Ref<Component> owner;
        ObjectId ownerId;
        Routine::Handle handle;
        double deadline = 0;
        std::uint64_t waitFrame = 0;  // frame in which the current wait began
        bool running = false;
        bool stopped = false;
    };
    bool ready(const Entry& entry, bool endOfFrame) const;
    // Resumes and books the next wait; false when the routine is over.
    bool resume(std::size_t index);
    bool runUntilWait(std::size_t index);
    void reportFailure(const std::exception_ptr& failure);
    void bookWait(Entry& entry);
    void sweep();
    void resumeWhere(bool endOfFrame);

    const Time& time_;
    Transcript& transcript_;
    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace cs
