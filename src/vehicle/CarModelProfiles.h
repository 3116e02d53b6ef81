#pragma once

#include <array>

namespace cs {

// What sits on a car's tail.
enum class TailPiece { None, Lip, Wing, BigWing };

// The side profile and plan of one car's body, in the car's space: +z forward, y up, centred in
// its 2 × 1.4 × 4.4 collider. The body is lofted through stations along z: its tail, the foot
// of the rear window, the back and front of the roof, the foot of the windscreen and its nose.
struct CarModelProfile {
    const char* kind;
    float halfLength;      // the body runs from -halfLength to +halfLength
    float halfWidth;       // at the sill, the widest
    float bottom;          // the underside's height
    float tailHeight;      // the top of the tail
    float deckHeight;      // the boot at the foot of the rear window
    float hoodHeight;      // the bonnet at the foot of the windscreen
    float noseHeight;      // the top of the nose
    float rearWindowFoot;  // z of the stations
    float roofBack;
    float roofFront;
    float windscreenFoot;
    float roofHeight;
    float cabinInset;  // each side, how much narrower the roof is than the shoulders
    TailPiece tail;
    bool open;  // no roof: a cockpit behind a low windscreen
};

inline constexpr int kCarModelCount = 10;

// The ten cars of the garage, cheap to dear (its Hatch, Civic, Roadster ... Hyper).
const std::array<CarModelProfile, kCarModelCount>& carModelProfiles();

}  // namespace cs
