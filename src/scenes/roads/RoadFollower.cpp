/*
 * Steers a car along a list of road samples by pure pursuit. Start finds the car on the same
 * object and switches it to external input; each Update then moves a remembered sample index to
 * the nearest sample, walks ahead from there to a target and writes steering and throttle to the
 * car. The index carries over between updates, so a car put back at the start needs restart()
 * before the search can find it again.
 */
#include "scenes/roads/RoadFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {
constexpr std::size_t kSearchBehind = 4;
constexpr std::size_t kSearchAhead = 24;
constexpr float kLookAheadSeconds = 0.45f;
constexpr float kDegrees = 180.0f / 3.14159265f;
}  // namespace

void RoadFollower::Start() {
    car_ = gameObject().GetComponent<RaycastCar>();
    if (car_ != nullptr) {
        car_->externalInput = true;
    }
}

// Searches a window around the last index, not the whole road, so a stretch passing close by, as
// in a loop, is not picked by mistake. From index 10 it looks at samples 6 to 33.
void RoadFollower::findNearest(Vec3 position) {
    const std::vector<RoadSample>& samples = *road;
    const std::size_t first = index_ > kSearchBehind ? index_ - kSearchBehind : 0;
    const std::size_t last = std::min(samples.size(), index_ + kSearchAhead);
    float best = -1;
    for (std::size_t i = first; i < last; ++i) {
        const Vec3 d = samples[i].position - position;
        const float distance = dot(d, d);
        if (best < 0 || distance < best) {
            best = distance;
            index_ = i;
        }
    }
}

// Pure pursuit: the front wheels turned so the car would arc through the point on the road's
// centre a look-ahead away.
void RoadFollower::Update() {
    if (car_ == nullptr || !road || road->empty()) {
        return;
    }
    const Transform& t = car_->transform();
    findNearest(t.position());
    const std::vector<RoadSample>& samples = *road;
    const float speed = std::abs(car_->speedKmh()) / 3.6f;
    // The look-ahead grows with speed: at 30 m/s it is 13.5 m, while below 20 m/s the default 9 m
    // wins.
    const float reach = std::max(lookAhead, speed * kLookAheadSeconds);
    std::size_t ahead = index_;
    // Stops at the last sample, so near the road's end the target comes closer than `reach`.
    while (ahead + 1 < samples.size() &&
           samples[ahead].distance - samples[index_].distance < reach) {
        ++ahead;
    }
    const RoadSample& target = samples[ahead];
    const Vec3 aim = lane ? target.place(lane(target.distance)) : target.position;
    const Vec3 toTarget = aim - t.position();
    const Vec3 right = t.rotation().rotate({1, 0, 0});
    // The floor of one metre keeps the divisions below finite when the car is on top of its
    // target.
    const float distance = std::max(toTarget.length(), 1.0f);
    const float sine = dot(toTarget, right) / distance;
    const float wheelAngle = std::atan(2 * car_->wheelbase() * sine / distance) * kDegrees;
    // Steering is a share of the current limit: a wheel angle of 10 against a limit of 20 gives
    // 0.5. The floor avoids dividing by zero.
    const float limit = std::max(car_->steerLimit(speed), 0.1f);
    car_->steerInput = std::clamp(wheelAngle / limit, -1.0f, 1.0f);
    car_->throttleInput = throttle;
}

}  // namespace cs
