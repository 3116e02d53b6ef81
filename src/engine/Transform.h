#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace cs {

class GameObject;

// Position, rotation and scale of a game object, relative to its parent's transform.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touch();
    }
    void setLocalRotation(Quat r) {
        localRotation_ = r;
        touch();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }

    Vec3 position() const { return localToWorld().transformPoint({}); }
    Quat rotation() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void rotate(Vec3 axis, float degrees);  // about a local axis
    void translate(Vec3 delta) { setPosition(position() + delta); }

    Mat4 localMatrix() const { return Mat4::trs(localPosition_, localRotation_, localScale_); }
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }

    // Changes on every change of this transform (to a value new in the whole engine); physics
    // uses it to notice scripted moves.
    std::uint64_t version() const { return version_; }
    // The newest version of this transform and its parents: the world matrix is still good
    // while it stays the same.
    std::uint64_t worldVersion() const;

    // Static colliders hang from this transform: from now on each of its changes is reported to
    // the physics world, as a move of this object's colliders or, with `subtree`, of every one
    // below it too.
    void reportMovesToPhysics(bool subtree);

  private:
    friend class GameObject;
    void touch();

    GameObject* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t version_ = 0;
    enum class MoveReport : std::uint8_t { None, Object, Subtree } moveReport_ = MoveReport::None;
    mutable Mat4 worldCache_;
    mutable std::uint64_t cachedWorldVersion_ = ~std::uint64_t{0};
};

}  // namespace cs
