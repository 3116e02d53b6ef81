#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Physics.h"

class btDispatcher;

namespace cs {

// Which triggers touch which colliders after each step: every change since the step before is
// told to both sides, as OnTriggerEnter or OnTriggerExit.
class TriggerContacts {
  public:
    // From the contacts Bullet keeps after a step.
    void update(btDispatcher& dispatcher);

  private:
    struct Overlap {
        ObjectId trigger;
        ObjectId other;
        Ref<Collider> triggerCollider;
        Ref<Collider> otherCollider;
        bool operator<(const Overlap& o) const;
        bool operator==(const Overlap& o) const { return trigger == o.trigger && other == o.other; }
    };
    void collect(btDispatcher& dispatcher);
    void dispatch();

    std::vector<Overlap> previous_, current_, events_;
};

}  // namespace cs
