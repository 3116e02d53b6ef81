#pragma once

#include "engine/TriangleMesh.h"

namespace cs {

// Flat-shaded building blocks: each facet has its own vertices, with the facet's normal.

// A triangle turned to face along `outward` (its winding is swapped when it faces the other
// way); a triangle without area is left out.
void addFacet(TriangleMesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color colour);
// The quad a, b, c, d (in order round its edge) as two facets split along a to c.
void addQuad(TriangleMesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Color colour);
// A closed box, its edges along the axes.
void addBox(TriangleMesh& mesh, Vec3 centre, Vec3 half, Color colour);

}  // namespace cs
