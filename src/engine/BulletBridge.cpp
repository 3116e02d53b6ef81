#include "engine/BulletBridge.h"

#include "engine/GameObject.h"

namespace cs {

Vec3 lossyScale(const GameObject& object) {
    Vec3 s = object.transform().localScale();
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        s = s * p->transform().localScale();
    }
    return s;
}

}  // namespace cs
