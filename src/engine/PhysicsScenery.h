#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/PhysicsBody.h"

class btCollisionWorld;

namespace cs {

class Collider;
class GameObject;

// The static colliders and triggers in the Bullet world. Their poses are read again only after
// a transform they hang from reported a move: scenery standing still is not looked at.
class PhysicsScenery {
  public:
    explicit PhysicsScenery(btCollisionWorld& world) : world_(world) {}
    ~PhysicsScenery() { clear(); }
    PhysicsScenery(const PhysicsScenery&) = delete;
    PhysicsScenery& operator=(const PhysicsScenery&) = delete;

    void add(Collider& collider);
    // Takes out the scenery of `leaving` and of colliders that are gone, in the order added.
    void remove(const std::vector<const Collider*>& leaving);
    bool contains(const Collider& collider) const;
    // Takes every one out of the Bullet world, in the order they were added.
    void clear();
    // The colliders on `object` moved or, with `subtree`, something they hang from did.
    void moved(const GameObject& object, bool subtree);
    // Gives Bullet the poses of the scenery that moved since the last sync.
    void sync();

  private:
    using Entry = std::pair<const GameObject*, PhysicsBody*>;
    void collectMoved();
    void follow(PhysicsBody& body);

    btCollisionWorld& world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // in the order they were added
    std::vector<Entry> byObject_;                       // sorted by object when indexed_
    bool indexed_ = true;
    std::vector<const GameObject*> movedObjects_;  // reported since the last sync
    bool movedAll_ = false;
    std::vector<PhysicsBody*> moving_;  // the bodies of movedObjects_, in the order added
    std::uint64_t added_ = 0;
};

}  // namespace cs
