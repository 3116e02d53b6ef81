#pragma once

#include "engine/Math.h"
#include "scenes/scenery/LowPolyMesh.h"
#include "scenes/scenery/SceneryRandom.h"

namespace cs {

// The world's faceted props, each standing on `base` (the ground under its middle) and turned
// `heading` degrees about +Y (0: its front faces +Z). The random draws vary their sizes.

void addBroadleafTree(LowPolyMesh& out, Vec3 base, SceneryRandom& random);
void addPineTree(LowPolyMesh& out, Vec3 base, SceneryRandom& random);
void addBoulder(LowPolyMesh& out, Vec3 base, SceneryRandom& random);
void addBush(LowPolyMesh& out, Vec3 base, SceneryRandom& random);
// A billboard on two posts, its face toward `heading`.
void addBillboard(LowPolyMesh& out, Vec3 base, float heading, Color face);
// Wooden fence rails from `from` to `to` (both on the ground), with a post at each end.
void addFenceRun(LowPolyMesh& out, Vec3 from, Vec3 to);
// Tiered seats `length` wide facing `heading`, under a roof on posts.
void addGrandstand(LowPolyMesh& out, Vec3 base, float heading, float length);
// A gate across a road `span` wide (post to post) on the ground at `base`, `clearance` high:
// the finish's beam is chequered, the start's striped.
void addRoadGate(LowPolyMesh& out, Vec3 base, float heading, float span, float clearance,
                 bool chequered);
// A concrete pillar from the ground up to `top`, `width` square, under a cross-beam.
void addPillar(LowPolyMesh& out, Vec3 base, float top, float heading, float width, float beam);
// A floating rock island: a grassy top on a rough cone hanging below it.
void addFloatingIsland(LowPolyMesh& out, Vec3 top, float radius, SceneryRandom& random);

}  // namespace cs
