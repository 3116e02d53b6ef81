#pragma once

#include <memory>

#include "engine/Physics.h"
#include "engine/TriangleMesh.h"

namespace cs {

struct MeshShapeData;

// A static collider made of a triangle mesh's triangles (a road that bends, banks and loops).
// Contacts on the edges between its triangles take the face's normal, so a wheel or a chassis
// sliding over the mesh does not bump on those edges. Only for scenery: a rigidbody ignores it.
// The Bullet shape is built once per mesh and shared by the copies of the collider.
class MeshCollider : public Behaviour<MeshCollider, Collider> {
  public:
    using Behaviour::Behaviour;
    std::shared_ptr<const TriangleMesh> mesh;

    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    int collisionFlags() const override;
    float surfaceHold(int triangle) const override;

  private:
    mutable std::shared_ptr<const MeshShapeData> shape_;
};

}  // namespace cs
