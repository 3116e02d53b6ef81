#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace cs {

// Bullet's dbvt broadphase, except for sleeping scenery that moves (a coin flying to the
// counter, a spinning hurdle): Bullet would take its leaf out of the tree of objects that stand
// still and make it a new one in the tree of moving ones, and back again once it stops, each
// time taking a tree node from the heap. Here it stays in the still tree and is refitted in
// place, from the node it frees, and it meets the other objects exactly as a moving one would.
class SceneryBroadphase final : public btDbvtBroadphase {
  public:
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;

  private:
    void refitStill(btDbvtProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax);
};

}  // namespace cs
