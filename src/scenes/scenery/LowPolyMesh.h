#pragma once

#include "engine/Math.h"
#include "engine/TriangleMesh.h"

namespace cs {

// Faceted shapes added to a triangle mesh: every triangle has its own three vertices, with the
// face's normal, so the per-vertex lighting shades each face flat.
class LowPolyMesh {
  public:
    explicit LowPolyMesh(TriangleMesh& mesh) : mesh_(mesh) {}

    // Counter-clockwise seen from the side its normal points to.
    void triangle(Vec3 a, Vec3 b, Vec3 c, Color colour);
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color colour);
    // A box standing on `base`, turned `heading` degrees about +Y; its top may be shaded apart.
    void box(Vec3 base, Vec3 size, float heading, Color sides, Color top);
    // A prism of `sides` faces standing on `base`, narrowing from `bottom` to `top` radius (a
    // cone at 0), turned `turn` degrees; closed at the bottom when it is seen from below.
    void prism(Vec3 base, float bottom, float top, float height, int sides, float turn,
               Color colour, bool closedBelow = false);
    // A lumpy rock: an octahedron stretched by `size`, its corners pushed by `jitter` (-1..1 each).
    void rock(Vec3 centre, Vec3 size, const float (&jitter)[6], Color colour);

  private:
    TriangleMesh& mesh_;
};

}  // namespace cs
