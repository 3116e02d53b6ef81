#include "race/TrackWaypoints.h"

#include "engine/GameObject.h"

namespace cs {

Vec3 TrackWaypoints::worldPoint(std::size_t i) const {
    const GameObject* reference = gameObject().parent();
    Vec3 local = points.at(i);
    return reference != nullptr ? reference->transform().localToWorld().transformPoint(local)
                                : local;
}

}  // namespace cs
