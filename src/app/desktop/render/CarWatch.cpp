#include "app/desktop/render/CarWatch.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/render/CameraShake.h"
#include "app/desktop/render/EffectPools.h"
#include "app/desktop/render/GroundProbe.h"
#include "app/desktop/render/SkidMarks.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr float kTeleport = 12.0f;      // metres in a frame: the car was put back
constexpr float kSlideSideways = 3.2f;  // m/s across a tyre: it slides
constexpr float kSlideGrip = 0.8f;      // the tyre's grip below this: it slides
constexpr float kSlideTurn = 9.0f;      // m/s² of cornering: the tyres squeal and mark the road
constexpr float kSlideBrake = 7.5f;     // m/s² of braking likewise
constexpr float kSpinSpeed = 7.0f;      // m/s: below it, full throttle spins the rear wheels
constexpr float kScrapeSpeed = 5.0f;    // m/s: the body throws sparks where it touches
constexpr float kHitChange = 9.0f;      // m/s of speed lost in a frame: a hard hit
constexpr float kHardFall = 6.5f;       // m/s downward at touch-down: a hard landing
constexpr float kEarthReach = 0.15f;    // metres above a ground box's top
constexpr float kExhaustSide = 0.45f;   // metres from the middle of the tail
constexpr float kFlameRate = 100.0f;    // puffs a second out of each exhaust

Vec3 column(const Mat4& m, int c) {
    return {m.at(0, c), m.at(1, c), m.at(2, c)};
}

Vec3 velocityOf(const RaycastCar& car) {
    const auto* body = car.gameObject().GetComponent<Rigidbody>();
    return body != nullptr ? body->velocity : Vec3{};
}

// How hard a tyre works, 1 and above where it slides or squeals: across its axle, by Bullet's
// grip, in a hard turn or stop, or spinning at a full-throttle start (the rear wheels).
float slideOf(const RaycastCar& car, int index, const RaycastCar::WheelPose& wheel, Vec3 velocity,
              Vec3 acceleration) {
    const Vec3 axle = wheel.rotation.rotate({1, 0, 0});
    const Vec3 nose = car.transform().forward();
    const float speed = velocity.length();
    float slide = std::max(std::abs(dot(velocity, axle)) / kSlideSideways,
                           (1.0f - wheel.grip) / (1.0f - kSlideGrip));
    slide = std::max(slide, std::abs(dot(acceleration, axle)) / kSlideTurn);
    if (dot(velocity, nose) > 0.0f) {
        slide = std::max(slide, -dot(acceleration, nose) / kSlideBrake);
    }
    if (index >= 2 && car.throttleInput > 0.8f && speed < kSpinSpeed) {
        slide = std::max(slide, 1.2f);
    }
    return speed > 1.0f ? slide : 0.0f;
}

}  // namespace

bool onEarth(Vec3 at, const CarScene& scene) {
    for (const Mat4& box : scene.earth) {
        const Vec3 centre = column(box, 3);
        const Vec3 half{0.5f * column(box, 0).length(), 0.5f * column(box, 1).length(),
                        0.5f * column(box, 2).length()};
        if (std::abs(at.x - centre.x) <= half.x && std::abs(at.z - centre.z) <= half.z &&
            std::abs(at.y - (centre.y + half.y)) <= kEarthReach) {
            const std::optional<GroundHit> top =
                groundBelow(at + Vec3{0, 2 * kEarthReach, 0}, scene.solids, 4 * kEarthReach);
            return top && top->point.y <= centre.y + half.y + 0.005f;
        }
    }
    return false;
}

void CarWatch::forget() {
    known_ = false;
    car_ = nullptr;
}

void CarWatch::watch(const CarScene& scene, float dt, const Outputs& out) {
    if (scene.car == nullptr || dt <= 0.0f) {
        if (scene.car == nullptr) {
            forget();
        }
        return;
    }
    const RaycastCar& car = *scene.car;
    const Vec3 position = car.transform().position();
    const Vec3 velocity = velocityOf(car);
    if (!known_ || car_ != &car || (position - position_).length() > kTeleport) {
        known_ = true;
        car_ = &car;
        position_ = position;
        velocity_ = velocity;
        acceleration_ = {};
        airTime_ = 0;
        fallSpeed_ = 0;
        for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
            out.skids.lift(i);
        }
        return;
    }
    // Two exhausts either side of the flame object, which sits at the tail facing the car.
    for (const Mat4& tail : scene.nitroTails) {
        for (const float side : {-kExhaustSide, kExhaustSide}) {
            out.pools.flameAt(column(tail, 3) + column(tail, 0) * side, column(tail, 2) * -1.0f,
                              velocity, kFlameRate * dt);
        }
    }
    const Vec3 change = (velocity - velocity_) * (1.0f / dt);
    acceleration_ = acceleration_ + (change - acceleration_) * std::min(1.0f, 10.0f * dt);
    wheels(car, scene, dt, out);
    body(car, velocity, dt, out);
    landing(car, velocity, dt, out);
    position_ = position;
    velocity_ = velocity;
}

void CarWatch::wheels(const RaycastCar& car, const CarScene& scene, float dt, const Outputs& out) {
    const Vec3 velocity = velocityOf(car);
    const float speed = velocity.length();
    for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
        const RaycastCar::WheelPose wheel = car.wheelPose(i);
        if (!wheel.grounded) {
            out.skids.lift(i);
            continue;
        }
        const Vec3 axle = wheel.rotation.rotate({1, 0, 0});
        const float slide = slideOf(car, i, wheel, velocity, acceleration_);
        const bool sliding = slide >= 1.0f;
        if (onEarth(wheel.contact, scene)) {
            out.skids.lift(i);
            const float amount =
                speed > 3.0f ? (6.0f + speed) * dt * (sliding ? 2.5f : 1.0f) : 0.0f;
            out.pools.dustAt(wheel.contact, velocity, amount);
            continue;
        }
        out.skids.wheel(i, wheel.contact, wheel.groundNormal, axle, sliding);
        if (sliding) {
            out.pools.smokeAt(wheel.contact, velocity, std::min(slide, 3.0f) * 14.0f * dt);
        }
    }
}

void CarWatch::body(const RaycastCar& car, Vec3 velocity, float dt, const Outputs& out) {
    const std::optional<Vec3> contact = car.chassisContact();
    if (!contact) {
        return;
    }
    const float speed = velocity.length();
    if (speed > kScrapeSpeed) {
        out.pools.sparksAt(*contact, velocity, static_cast<int>(std::ceil(speed * 2.5f * dt)));
    }
    if ((velocity_ - velocity).length() > kHitChange) {
        out.pools.sparksAt(*contact, velocity_, 40);
        out.pools.debrisAt(*contact, velocity_, 30);
        out.shake.kick(0.8f);
        out.flash = std::max(out.flash, 0.45f);
    }
}

void CarWatch::landing(const RaycastCar& car, Vec3 velocity, float dt, const Outputs& out) {
    const int grounded = car.wheelsOnGround();
    if (grounded == 0) {
        airTime_ += dt;
        fallSpeed_ = std::max(fallSpeed_, -velocity_.y);
        return;
    }
    if (grounded >= 2 && airTime_ > 0.3f && fallSpeed_ > kHardFall) {
        out.shake.kick((fallSpeed_ - kHardFall) / 10.0f + 0.35f);
        const Vec3 under =
            car.transform().position() - car.transform().rotation().rotate({0, 0.6f, 0});
        out.pools.dustAt(under, velocity * 0.3f, 14.0f);
    }
    airTime_ = 0;
    fallSpeed_ = 0;
}

}  // namespace cs
