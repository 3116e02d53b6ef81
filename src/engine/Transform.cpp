#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace cs {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p != nullptr ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = localMatrix();
    const Transform* p = parent();
    return p != nullptr ? p->localToWorld() * local : local;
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
    localRotation_ = p != nullptr ? p->rotation().inverse() * world : world;
    touch();
}

void Transform::rotate(Vec3 axis, float degrees) {
    localRotation_ = localRotation_ * Quat::axisAngle(axis, degrees);
    touch();
}

}  // namespace cs
