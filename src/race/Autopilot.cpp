#include "race/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/RaycastCar.h"
#include "race/Booster.h"
#include "race/TrackWaypoints.h"

namespace cs {

namespace {

constexpr float kReachedMetres = 9.0f;
constexpr float kLookAheadMetres = 14.0f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kSpeedSlack = 4.0f;  // km/h over the target before braking

Vec3 flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void Autopilot::OnEnable() {
    if (auto* car = gameObject().GetComponent<RaycastCar>()) {
        car->externalInput = true;
    }
}

void Autopilot::OnDisable() {
    if (auto* car = gameObject().GetComponent<RaycastCar>()) {
        car->externalInput = false;
        car->throttleInput = 0;
        car->steerInput = 0;
    }
    if (boosting_) {
        if (Booster* booster = Booster::instance(engine())) {
            booster->switchMethodeUp();
        }
        boosting_ = false;
    }
}

void Autopilot::Update() {
    auto* car = gameObject().GetComponent<RaycastCar>();
    const TrackWaypoints* line = engine().scenes().findObjectOfType<TrackWaypoints>();
    if (car == nullptr || line == nullptr || line->points.empty()) {
        return;
    }
    advance(*line);
    steer(*car, *line);
    drive(*car, *line);
    boost(*line);
}

void Autopilot::advance(const TrackWaypoints& line) {
    const Vec3 position = transform().position();
    while (next_ + 1 < line.points.size()) {
        const Vec3 target = line.worldPoint(next_);
        const Vec3 following = line.worldPoint(next_ + 1);
        const bool reached = flat(target - position).length() < kReachedMetres;
        const bool passed = dot(flat(following - target), flat(position - target)) > 0.0f;
        if (!reached && !passed) {
            return;
        }
        ++next_;
    }
}

void Autopilot::steer(RaycastCar& car, const TrackWaypoints& line) {
    const Vec3 position = transform().position();
    if (next_ + 1 >= line.points.size() &&
        dot(flat(transform().forward()), flat(line.worldPoint(next_) - position)) < 0.0f) {
        car.steerInput = 0.0f;  // past the end of the line: straight on
        return;
    }
    std::size_t aim = next_;
    while (aim + 1 < line.points.size() &&
           flat(line.worldPoint(aim) - position).length() < kLookAheadMetres) {
        ++aim;
    }
    const Vec3 toAim = flat(line.worldPoint(aim) - position);
    const Vec3 forward = flat(transform().forward());
    const float angle =
        std::atan2(forward.x * toAim.z - forward.z * toAim.x, dot(forward, toAim)) * kRadToDeg;
    // A positive steer turns right (clockwise seen from above), which is a negative angle here.
    const float maxAngle = std::max(car.maxSteerAngle, 1.0f);
    car.steerInput = std::clamp(-angle / maxAngle, -1.0f, 1.0f);
}

void Autopilot::drive(RaycastCar& car, const TrackWaypoints& line) {
    const float target =
        line.speeds.empty() ? car.topSpeed : line.speeds[std::min(next_, line.speeds.size() - 1)];
    const float speed = car.speedKmh();
    if (speed < target) {
        car.throttleInput = 1.0f;
    } else if (speed > target + kSpeedSlack) {
        car.throttleInput = -0.6f;
    } else {
        car.throttleInput = 0.2f;
    }
}

void Autopilot::boost(const TrackWaypoints& line) {
    Booster* booster = Booster::instance(engine());
    const bool wanted = booster != nullptr && booster->isActiveAndEnabled() &&
                        next_ < line.boost.size() && line.boost[next_];
    if (wanted && !boosting_) {
        booster->press();
        boosting_ = true;
    } else if (!wanted && boosting_) {
        if (booster != nullptr && booster->isActiveAndEnabled()) {
            booster->switchMethodeUp();
        }
        boosting_ = false;
    }
}

}  // namespace cs
