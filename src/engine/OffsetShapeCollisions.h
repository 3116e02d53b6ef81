#pragma once

#include <memory>
#include <vector>

class btCollisionConfiguration;
class btCollisionDispatcher;
struct btCollisionAlgorithmCreateFunc;

namespace cs {

// A body whose centre of mass is off its collider's centre is a Bullet compound of one child.
// Bullet's compound algorithm takes heap memory each time such a body meets something new; this
// meets it through the child's own algorithm instead (a box meets a box as boxes do), taken from
// the dispatcher's pool. Compounds of several children keep Bullet's algorithm.
class OffsetShapeCollisions {
  public:
    OffsetShapeCollisions(btCollisionDispatcher& dispatcher,
                          btCollisionConfiguration& configuration);
    ~OffsetShapeCollisions();
    OffsetShapeCollisions(const OffsetShapeCollisions&) = delete;
    OffsetShapeCollisions& operator=(const OffsetShapeCollisions&) = delete;

  private:
    std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> creators_;
};

}  // namespace cs
