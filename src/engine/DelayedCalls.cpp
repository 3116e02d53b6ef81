/*
 * Holds delayed calls until their time comes. Scheduling adds to `calls_`; run moves the due ones
 * to `due_`, sorts them and runs them. Cancelling only marks a call, and run later drops it.
 */
#include "engine/DelayedCalls.h"

#include <algorithm>

#include "engine/Component.h"

namespace cs {

void DelayedCalls::schedule(Component& owner, std::string name, double due,
                            std::function<void()> action) {
    calls_.push_back({&owner, owner.id(), std::move(name), due, nextOrder_++, std::move(action)});
}

void DelayedCalls::cancel(const Component& owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.ownerId == owner.id() && (name.empty() || call.name == name)) {
            call.cancelled = true;
        }
    }
    // Reaches calls already taken out by run, so an action can cancel another that is due in the
    // same pass.
    for (Call& call : due_) {
        if (call.ownerId == owner.id() && (name.empty() || call.name == name)) {
            call.cancelled = true;
        }
    }
}

bool DelayedCalls::pending(const Component& owner, std::string_view name) const {
    // Searches `calls_` alone: a call that run has taken out no longer counts as pending.
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return !call.cancelled && call.ownerId == owner.id() && call.name == name;
    });
}

void DelayedCalls::run(double now) {
    if (calls_.empty()) {
        return;
    }
    // Take the due calls out first: a call may schedule or cancel others while it runs.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        Call& call = calls_[i];
        if (call.cancelled || !call.owner) {
            continue;
        }
        if (call.due <= now) {
            due_.push_back(std::move(call));
        } else {
            // Avoids moving a call onto itself, which could empty its name and action.
            if (kept != i) {
                calls_[kept] = std::move(call);
            }
            ++kept;
        }
    }
    calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(kept), calls_.end());
    // The sort is not stable, so calls due at the same time are ordered by when they were
    // scheduled.
    std::sort(due_.begin(), due_.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (std::size_t i = 0; i < due_.size(); ++i) {
        Call& call = due_[i];
        // Checked again here because an earlier action may have cancelled this call or destroyed
        // its owner.
        if (!call.cancelled && call.owner && !call.owner->destroyPending()) {
            auto action = std::move(call.action);
            action();
        }
    }
    due_.clear();
}

}  // namespace cs
