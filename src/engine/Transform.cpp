/*
 * Stores local transforms and derives world ones by walking up the parents. Setters end in
 * touch(), which stamps only the transform that changed; descendants are not told, but find their
 * cached matrix stale when localToWorld() next compares versions.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace cs {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p != nullptr ? &p->transform() : nullptr;
}

void Transform::touch() {
    version_ = owner_->engine().nextTransformVersion();
    if (moveReport_ != MoveReport::None) {
        owner_->engine().physics().sceneryMoved(*owner_, moveReport_ == MoveReport::Subtree);
    }
}

// Reporting only ever widens: once Subtree is set, a later request for the object alone leaves it.
void Transform::reportMovesToPhysics(bool subtree) {
    if (subtree) {
        moveReport_ = MoveReport::Subtree;
    } else if (moveReport_ == MoveReport::None) {
        moveReport_ = MoveReport::Object;
    }
}

std::uint64_t Transform::worldVersion() const {
    // With version 5 here and 9 on the parent the result is 9, so a matrix cached at 5 is rebuilt.
    // This relies on the engine handing out growing numbers across all transforms.
    std::uint64_t newest = version_;
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) {
        newest = std::max(newest, p->version_);
    }
    return newest;
}

// Cached: static scenery is asked for its world matrix every physics step.
Mat4 Transform::localToWorld() const {
    const std::uint64_t current = worldVersion();
    if (current != cachedWorldVersion_) {
        const Transform* p = parent();
        worldCache_ = p != nullptr ? p->localToWorld() * localMatrix() : localMatrix();
        cachedWorldVersion_ = current;
    }
    return worldCache_;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p != nullptr ? p->worldToLocal().transformPoint(world) : world;
    touch();
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left to recover
    // the local part.
    localRotation_ = p != nullptr ? p->rotation().inverse() * world : world;
    touch();
}

void Transform::rotate(Vec3 axis, float degrees) {
    // Multiplying on the right turns about the object's own axes, not the parent's.
    localRotation_ = localRotation_ * Quat::axisAngle(axis, degrees);
    touch();
}

}  // namespace cs
