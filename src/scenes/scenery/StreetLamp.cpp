/*
 * Puts a lamp together from four pieces: a thick foot, a tapering pole, an arm, and a head set
 * further out toward the street.
 */
#include "scenes/scenery/StreetLamp.h"

#include <cmath>

#include "scenes/scenery/SceneryPalette.h"

namespace cs {

void addStreetLamp(LowPolyMesh& out, Vec3 base, Vec3 toStreet) {
    // Degrees about +Y, counted from +Z: a street toward +X gives 90.
    const float heading = std::atan2(toStreet.x, toStreet.z) * 57.29578f;
    out.prism(base, 0.22f, 0.22f, 0.6f, 6, 0, palette::kSteel);
    out.prism(base, 0.12f, 0.09f, kLampHeight, 6, 0, palette::kSteel);
    const Vec3 arm = base + toStreet * 0.9f + Vec3{0, kLampHeight - 0.15f, 0};
    out.box(arm, {0.12f, 0.12f, 1.9f}, heading, palette::kSteel, palette::kSteel);
    const Vec3 head = base + toStreet * 1.7f + Vec3{0, kLampHeight - 0.45f, 0};
    out.box(head, {0.5f, 0.3f, 0.8f}, heading, palette::kLampGlass, palette::kSteel);
}

}  // namespace cs
