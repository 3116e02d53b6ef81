#pragma once

#include "engine/TriangleMesh.h"
#include "vehicle/CarModelProfiles.h"

namespace cs {

// The parts of a car model painted when it is drawn, not when it is built: the body in the
// garage's paint, and the lamps, which glow brighter at night and when braking. Their vertices
// carry the slot instead of a colour (a negative red, see paintSlotOf).
enum class CarPaint { Body = 0, Headlight = 1, TailLight = 2 };
inline constexpr int kCarPaintCount = 3;

Color paintSlotColour(CarPaint slot);
// The slot a vertex colour stands for; -1 for a plain colour.
int paintSlotOf(Color colour);

// A car's body without its wheels: a faceted hull lofted through the profile's stations, glass,
// bumpers, grille, lamps and what sits on the tail. Closed, faced outward, inside the car's
// collider.
TriangleMesh buildCarBody(const CarModelProfile& profile);

// A wheel centred on the origin, its axle along x: a faceted tyre, a recessed rim with spokes
// and a hub.
TriangleMesh buildWheel(float radius, float width);

// Where a car's wheels sit in its space when it stands on the ground, front left first (as
// RaycastCar numbers them), and how far below its collider box the ground then is.
inline constexpr float kWheelRestHeight = -0.55f;
inline constexpr float kWheelRestSide = 0.8f;
inline constexpr float kWheelRestAxle = 1.5f;
inline constexpr float kRestGroundBelowBox = 0.25f;
Vec3 restWheelCentre(int wheel);

}  // namespace cs
