/*
 * Converts the stored line points and road normals from the parent's coordinates to world ones.
 * Points take the parent's whole transform, normals only its rotation, since a direction must not
 * shift with the level.
 */
#include "race/TrackWaypoints.h"

#include "engine/GameObject.h"

namespace cs {

Vec3 TrackWaypoints::worldPoint(std::size_t i) const {
    const GameObject* reference = gameObject().parent();
    // A bad index throws here, while `worldUp` falls back to straight up.
    Vec3 local = points.at(i);
    return reference != nullptr ? reference->transform().localToWorld().transformPoint(local)
                                : local;
}

Vec3 TrackWaypoints::worldUp(std::size_t i) const {
    const GameObject* reference = gameObject().parent();
    const Vec3 local = i < ups.size() ? ups[i] : Vec3{0, 1, 0};
    if (reference == nullptr || reference->transform().rotation() == Quat{}) {
        return local;
    }
    return reference->transform().rotation().rotate(local);
}

}  // namespace cs
