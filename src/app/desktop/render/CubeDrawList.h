#pragma once

#include <array>
#include <span>
#include <vector>

#include "app/desktop/render/SceneLights.h"
#include "engine/Math.h"

namespace cs {

class MeshRenderer;

// One cube of the world as the instanced cube shader reads it: 24 floats.
struct CubeInstance {
    std::array<float, 16> model;  // column-major, the unit cube into the world
    // Red, green, blue; alpha is the blend's for see-through parts, and for solid ones what the
    // blur's mask reads (0: left sharp).
    std::array<float, 4> colour;
    float lamps;     // 1 within a lamp's reach: lit per pixel
    float depth;     // along the view from the eye, for the sort
    float mirrored;  // 1 when the placement turns the cube inside out (a negative scale)
    float car;       // 1 for a part of a car: the ground under a car is looked for past these
};
static_assert(sizeof(CubeInstance) == 24 * sizeof(float));

// What the frame's cubes are collected for.
struct DrawView {
    Vec3 eye;
    Vec3 forward;  // unit: the camera's view direction
    const LightRig* lamps = nullptr;
    bool maskPlayer = false;     // the player's car writes 0 into the blur's mask
    float particleShare = 1.0f;  // of a particle mesh's puffs drawn
    // A solid cube, not a car's, whose half size over its distance is below this is left out.
    float smallestSize = 0.0f;
    float coinTurn = 0.0f;  // radians the coins are turned about their upright
};

// The frame's cubes in the order they are drawn: the solid ones front to back (those placed as
// they are, then the mirrored ones, which are wound the other way), then the see-through ones
// back to front. The lists keep their room from frame to frame.
class CubeDrawList {
  public:
    void clear();
    void add(const MeshRenderer& renderer, const DrawView& view);
    void sort();

    std::span<const CubeInstance> solid() const { return solid_; }
    std::span<const CubeInstance> mirrored() const { return mirrored_; }
    std::span<const CubeInstance> seeThrough() const { return seeThrough_; }
    // The cars drawn: where the blob shadows go.
    std::span<const Mat4> cars() const { return cars_; }

  private:
    std::vector<CubeInstance> solid_, mirrored_, seeThrough_;
    std::vector<Mat4> cars_;
};

// Whether the renderer's object, or one it hangs under, is tagged "Player".
bool isPlayers(const MeshRenderer& renderer);

}  // namespace cs
