#pragma once

#include <span>

#include "app/desktop/render/CubeDrawList.h"
#include "engine/Math.h"

namespace cs {

class RaycastCar;
class CameraShake;
class SkidMarks;
struct EffectPools;

// What the effects need from the frame: the player's car, where the bare earth lies, and where
// the scene wants its flashes.
struct CarScene {
    const RaycastCar* car = nullptr;
    std::span<const Mat4> earth;           // the ground's boxes: dust rises off them
    std::span<const Mat4> nitroTails;      // where the nitro's flame object sits while it burns
    std::span<const CubeInstance> solids;  // the frame's solid cubes: the roads lie on the earth
};

// Watches the player's car from frame to frame and throws what it does into the effects: tyre
// smoke and skid marks while a wheel slides on the road, dust off the earth, sparks where the
// body scrapes along at speed, a burst and a flash on a hard hit, a shake on a hard landing.
// It only reads the car.
class CarWatch {
  public:
    struct Outputs {
        EffectPools& pools;
        SkidMarks& skids;
        CameraShake& shake;
        float& flash;  // 0 to 1: how white the picture is flashed
    };

    void watch(const CarScene& scene, float dt, const Outputs& out);
    void forget();

  private:
    void wheels(const RaycastCar& car, const CarScene& scene, float dt, const Outputs& out);
    void body(const RaycastCar& car, Vec3 velocity, float dt, const Outputs& out);
    void landing(const RaycastCar& car, Vec3 velocity, float dt, const Outputs& out);

    bool known_ = false;
    const RaycastCar* car_ = nullptr;
    Vec3 position_;
    Vec3 velocity_;
    Vec3 acceleration_;  // smoothed over a few frames
    float airTime_ = 0;
    float fallSpeed_ = 0;  // the fastest the car came down while in the air
};

// Whether `at` lies on the bare top of one of the ground boxes, not on a road laid over it.
bool onEarth(Vec3 at, const CarScene& scene);

}  // namespace cs
