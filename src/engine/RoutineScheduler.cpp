/*
 * Drives coroutines from wait to wait on behalf of their owning components. A started routine runs
 * at once to its first wait; after that the two per-frame passes pick the entries whose wait is
 * over, resume them and book the next wait. An entry's handle is its innermost routine, linked
 * through parent to those awaiting it. Finished and stopped entries are only marked, and sweep
 * destroys them when no routine is being resumed, because running code relies on stable indices.
 */
#include "engine/RoutineScheduler.h"

#include <exception>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transcript.h"

namespace cs {

namespace {

// A routine and the routines awaiting it, innermost first.
void destroyChain(Routine::Handle handle) {
    while (handle) {
        // The promise lives inside the coroutine frame, so parent must be read before destroy
        // frees it.
        Routine::Handle parent = handle.promise().parent;
        handle.destroy();
        handle = parent;
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        destroyChain(entry.handle);
    }
}

void RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return;
    }
    entries_.push_back({&owner, owner.id(), handle});
    // Passed by index, not reference: the routine may start others and make entries_ reallocate.
    resume(entries_.size() - 1);
    if (depth_ == 0) {
        sweep();
    }
}

// Marks entries by the stored owner id. A routine that stops its own owner still runs on to its
// next wait or its end, and is destroyed by a later sweep.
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
    // Tested before the frame check below, so an end-of-frame wait begun during Update can end in
    // that same frame.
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
            // An empty condition counts as met; calling an empty std::function would throw.
            return !promise.condition || promise.condition();
        default:
            return false;
    }
}

// Deadlines count from the moment of booking, not from the previous deadline: a 1.5 second wait
// booked at time 12 ends at 13.5, and if the routine resumes at 13.6, its next such wait ends at
// 15.1.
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
    entries_[index].running = true;
    ++depth_;
    const bool waiting = runUntilWait(index);
    --depth_;
    // The routine may have started others: the vector may have moved.
    Entry& entry = entries_[index];
    entry.running = false;
    if (!waiting) {
        entry.stopped = true;
        return false;
    }
    bookWait(entry);
    return true;
}

// Resumes the innermost routine of an entry; a routine that awaits another starts it at once,
// and a finished inner routine hands straight back to the one awaiting it.
bool RoutineScheduler::runUntilWait(std::size_t index) {
    while (true) {
        Routine::Handle handle = entries_[index].handle;
        handle.resume();
        Routine::promise_type& promise = handle.promise();
        // Checked before done, since a failed routine is also done: the routines awaiting it are
        // not resumed and never see the exception, and the whole chain ends with it.
        if (promise.failure) {
            reportFailure(promise.failure);
            return false;
        }
        if (handle.done()) {
            Routine::Handle parent = promise.parent;
            if (!parent) {
                return false;
            }
            // A finished inner routine is freed here and its parent resumes in the same pass, so
            // awaiting a routine that never waits costs no frame.
            handle.destroy();
            entries_[index].handle = parent;
            continue;
        }
        if (promise.kind != WaitKind::Child) {
            return true;
        }
        Routine::Handle child = std::exchange(promise.child, {});
        if (!child) {
            continue;  // awaiting an empty routine is no wait at all
        }
        child.promise().parent = handle;
        entries_[index].handle = child;
    }
}

void RoutineScheduler::reportFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        transcript_.log(std::string("engine: routine failed: ") + error.what());
    } catch (...) {
        transcript_.log("engine: routine failed");
    }
}

void RoutineScheduler::resumeWhere(bool endOfFrame) {
    // The count is fixed up front: routines started during this pass have already run to their
    // first wait and are not visited until a later pass.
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
            destroyChain(entry.handle);
            continue;
        }
        if (kept != i) {
            // Handles are plain copies that own nothing, so the leftovers cut off by resize
            // destroy no coroutine. Compacting this way also keeps the order in which routines
            // were started.
            entries_[kept] = entry;
        }
        ++kept;
    }
    entries_.resize(kept);
}

}  // namespace cs
