#include "engine/RoutineScheduler.h"

#include <exception>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transcript.h"

namespace cs {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
}

void RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return;
    }
    entries_.push_back({&owner, owner.id(), handle});
    resume(entries_.size() - 1);
    if (depth_ == 0) {
        sweep();
    }
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (Entry& entry : entries_) {
        if (entry.ownerId == owner.id()) {
            entry.stopped = true;
        }
    }
    if (depth_ == 0) {
        sweep();
    }
}

bool RoutineScheduler::ready(const Entry& entry, bool endOfFrame) const {
    if (entry.stopped || entry.running || !entry.owner || entry.owner->destroyPending()) {
        return false;
    }
    const Routine::promise_type& promise = entry.handle.promise();
    if (endOfFrame) {
        return promise.kind == WaitKind::EndOfFrame;
    }
    if (entry.waitFrame == time_.frameCount()) {
        return false;  // a wait that began this frame ends in a later one
    }
    switch (promise.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledTime:
            return time_.time() >= entry.deadline;
        case WaitKind::RealTime:
            return time_.realtimeSinceStartup() >= entry.deadline;
        case WaitKind::Until:
            return !promise.condition || promise.condition();
        default:
            return false;
    }
}

void RoutineScheduler::bookWait(Entry& entry) {
    const Routine::promise_type& promise = entry.handle.promise();
    entry.waitFrame = time_.frameCount();
    if (promise.kind == WaitKind::ScaledTime) {
        entry.deadline = time_.time() + promise.seconds;
    } else if (promise.kind == WaitKind::RealTime) {
        entry.deadline = time_.realtimeSinceStartup() + promise.seconds;
    }
}

bool RoutineScheduler::resume(std::size_t index) {
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    ++depth_;
    handle.resume();
    --depth_;
    // The routine may have started others: the vector may have moved.
    Entry& entry = entries_[index];
    entry.running = false;
    if (handle.promise().failure) {
        try {
            std::rethrow_exception(handle.promise().failure);
        } catch (const std::exception& error) {
            transcript_.log(std::string("engine: routine failed: ") + error.what());
        } catch (...) {
            transcript_.log("engine: routine failed");
        }
        entry.stopped = true;
        return false;
    }
    if (handle.done()) {
        entry.stopped = true;
        return false;
    }
    bookWait(entry);
    return true;
}

void RoutineScheduler::resumeWhere(bool endOfFrame) {
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (ready(entries_[i], endOfFrame)) {
            resume(i);
        }
    }
    sweep();
}

void RoutineScheduler::resumeAfterUpdate() {
    resumeWhere(false);
}
void RoutineScheduler::resumeEndOfFrame() {
    resumeWhere(true);
}

void RoutineScheduler::sweep() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        bool over = (entry.stopped || !entry.owner) && !entry.running;
        if (over) {
            entry.handle.destroy();
            continue;
        }
        if (kept != i) {
            entries_[kept] = entry;
        }
        ++kept;
    }
    entries_.resize(kept);
}

}  // namespace cs
