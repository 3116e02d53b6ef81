#include "race/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "race/Booster.h"
#include "race/TrackWaypoints.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kRadToDeg = 57.29577951308232f;
// Shares of the car's cornering limit and full brake the plan asks for, keeping some back for
// the line's bumps and the driver's aim.
constexpr float kGripShare = 0.8f;
constexpr float kBrakeShare = 0.75f;
constexpr float kFreeSpeed = 400.0f;  // km/h: where nothing but the car limits
// The aim point runs this far ahead of the car: seconds at its speed, within metres.
constexpr float kAimSeconds = 0.45f;
constexpr float kAimMin = 7.0f;
constexpr float kAimMax = 22.0f;
constexpr float kReactionSeconds = 0.25f;  // the speed asked for is that a little ahead
constexpr float kThrottlePerKmh = 0.2f;    // below the target
constexpr float kBrakePerKmh = 0.3f;       // above it
constexpr float kCoastBand = 1.0f;         // km/h over the target with neither pedal
// Nitro while the road ahead, for this many seconds (and at least metres), is faster than the
// car without it.
constexpr float kBoostSeconds = 2.0f;
constexpr float kBoostMinAhead = 40.0f;
constexpr float kBoostMargin = 10.0f;  // km/h

// The car's up below this from the sky (tilted more than 30 degrees): into a loop or up a wall,
// where the line seen from above no longer says where it goes.
constexpr float kTippedUp = 0.866f;

Vec3 flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

// How far `v` reaches along a segment of the line: seen from above, unless the segment climbs
// more than it runs (up a loop), where above says nothing.
float reachAlong(Vec3 segment, Vec3 v) {
    if (std::abs(segment.y) > std::hypot(segment.x, segment.z)) {
        return dot(segment, v);
    }
    return dot(flat(segment), flat(v));
}

// The sine of the angle from the car's heading to the aim, positive to its left: seen from
// above while the car is upright, else in the car's own frame.
float aimSine(const Transform& car, Vec3 toAim) {
    if (car.rotation().rotate({0, 1, 0}).y < kTippedUp) {
        return -dot(toAim, car.rotation().rotate({1, 0, 0})) / std::max(toAim.length(), 1.0f);
    }
    const Vec3 forward = flat(car.forward());
    const Vec3 level = flat(toAim);
    return (forward.x * level.z - forward.z * level.x) / std::max(level.length(), 1.0f);
}

}  // namespace

// The line is planned as the autopilot takes the wheel, when the level has one, so that the
// frames it drives in take no memory for it.
void Autopilot::OnEnable() {
    auto* car = gameObject().GetComponent<RaycastCar>();
    if (car == nullptr) {
        return;
    }
    car->externalInput = true;
    TrackWaypoints* line = engine().scenes().findObjectOfType<TrackWaypoints>();
    if (line != nullptr && line->points.size() >= 2) {
        plan(*car, *line);
    }
}

void Autopilot::OnDisable() {
    if (auto* car = gameObject().GetComponent<RaycastCar>()) {
        car->externalInput = false;
        car->throttleInput = 0;
        car->steerInput = 0;
    }
    releaseBoost();
}

void Autopilot::Update() {
    auto* car = gameObject().GetComponent<RaycastCar>();
    // The level's line is looked for again only once it is gone, not in every frame.
    TrackWaypoints* line =
        planned_ ? planned_.get() : engine().scenes().findObjectOfType<TrackWaypoints>();
    if (car == nullptr || line == nullptr || line->points.size() < 2) {
        return;
    }
    if (!(planned_ == line) || plannedSteer_ != car->maxSteerAngle) {
        plan(*car, *line);
    }
    advance();
    const float along = plan_.distanceOn(next_, transform().position());
    steer(*car, along);
    drive(*car, along);
    boost(*car, along);
}

void Autopilot::plan(const RaycastCar& car, TrackWaypoints& line) {
    std::vector<Vec3> points;
    points.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        points.push_back(line.worldPoint(i));
    }
    const DrivingLimits limits{car.corneringLimit() * kGripShare,
                               car.brakeDeceleration * kBrakeShare};
    plan_ = SpeedPlan(std::move(points), line.caps, limits, kFreeSpeed, line.held);
    planned_ = &line;
    plannedSteer_ = car.maxSteerAngle;
    next_ = 1;
}

// On to the next segment once the car is past the end of this one; back to an earlier one when
// the car is put back behind it (a revive at a checkpoint).
void Autopilot::advance() {
    const Vec3 position = transform().position();
    if (transform().rotation().rotate({0, 1, 0}).y < kTippedUp) {
        followNearest(position);
        return;
    }
    while (next_ > 1) {
        const Vec3 start = plan_.points[next_ - 1];
        if (reachAlong(plan_.points[next_] - start, position - start) >= 0.0f) {
            break;
        }
        --next_;
    }
    while (next_ + 1 < plan_.points.size()) {
        const Vec3 end = plan_.points[next_];
        const Vec3 following = plan_.points[next_ + 1];
        if (reachAlong(following - end, position - end) <= 0.0f) {
            return;
        }
        ++next_;
    }
}

// Round a loop or up a wall the line doubles back over itself seen from above: the segment
// nearest the car, a few either side of the one it was on, is the one it is on.
void Autopilot::followNearest(Vec3 position) {
    constexpr std::size_t kBehind = 2;
    constexpr std::size_t kAhead = 6;
    const std::size_t first = next_ > kBehind + 1 ? next_ - kBehind : 1;
    const std::size_t last = std::min(plan_.points.size(), next_ + kAhead);
    float nearest = -1.0f;
    std::size_t best = next_;
    for (std::size_t i = first; i < last; ++i) {
        const Vec3 a = plan_.points[i - 1];
        const Vec3 span = plan_.points[i] - a;
        const float t =
            std::clamp(dot(position - a, span) / std::max(dot(span, span), 1e-6f), 0.0f, 1.0f);
        const Vec3 off = position - (a + span * t);
        if (nearest < 0.0f || dot(off, off) < nearest) {
            nearest = dot(off, off);
            best = i;
        }
    }
    next_ = best;
}

// Pure pursuit: the wheel angle that carries the car on an arc through a point further along
// the line, as a share of the angle the car can turn its wheels at this speed.
void Autopilot::steer(RaycastCar& car, float along) {
    const Vec3 position = transform().position();
    const Vec3 forward = flat(transform().forward());
    if (along >= plan_.length() && dot(forward, flat(plan_.points.back() - position)) < 0.0f) {
        car.steerInput = 0.0f;  // past the end of the line: straight on
        return;
    }
    const float speed = std::max(car.speedKmh(), 0.0f) / kKmhPerMs;
    const float reach = std::clamp(speed * kAimSeconds, kAimMin, kAimMax);
    const Vec3 toAim = plan_.pointAt(along + reach) - position;
    const bool upright = transform().rotation().rotate({0, 1, 0}).y >= kTippedUp;
    const float distance = std::max((upright ? flat(toAim) : toAim).length(), 1.0f);
    const float sine = aimSine(transform(), toAim);
    const float wheel = std::atan(2.0f * car.wheelbase() * sine / distance) * kRadToDeg;
    // A positive steer turns right (clockwise seen from above), which is a negative angle here.
    const float limit = std::max(car.steerLimit(speed), 0.1f);
    car.steerInput = std::clamp(-wheel / limit, -1.0f, 1.0f);
}

void Autopilot::drive(RaycastCar& car, float along) {
    const float speed = car.speedKmh();
    const float target =
        plan_.speedAt(along + std::max(speed, 0.0f) / kKmhPerMs * kReactionSeconds);
    const float error = target - speed;
    if (error > 0.0f) {
        car.throttleInput = std::clamp(error * kThrottlePerKmh, 0.1f, 1.0f);
    } else if (error > -kCoastBand) {
        car.throttleInput = 0.0f;
    } else {
        car.throttleInput = -std::clamp((-error - kCoastBand) * kBrakePerKmh, 0.05f, 1.0f);
    }
}

void Autopilot::boost(const RaycastCar& car, float along) {
    Booster* booster = Booster::instance(engine());
    // Not in the frame the button appears but once it has started, as a player who sees it
    // would: the tutorial's boost step shows its hint before that first press.
    const bool usable = booster != nullptr && booster->isActiveAndEnabled() && booster->playerCar &&
                        (!booster->fillNos || booster->fillNos->fillAmount() > 0.0f);
    if (boosting_ && (booster == nullptr || !booster->IsFillAmount)) {
        boosting_ = false;  // the bar ran dry and let go of the button
    }
    if (!boosting_) {
        cruiseTop_ = car.topSpeed;
    }
    const float speed = std::max(car.speedKmh(), 0.0f) / kKmhPerMs;
    const float ahead = std::max(kBoostMinAhead, speed * kBoostSeconds);
    const bool wanted = usable && plan_.slowestAhead(along, ahead) > cruiseTop_ + kBoostMargin;
    if (wanted && !boosting_) {
        booster->press();
        boosting_ = true;
    } else if (!wanted && boosting_) {
        releaseBoost();
    }
}

void Autopilot::releaseBoost() {
    if (!boosting_) {
        return;
    }
    if (Booster* booster = Booster::instance(engine()); booster && booster->isActiveAndEnabled()) {
        booster->switchMethodeUp();
    }
    boosting_ = false;
}

}  // namespace cs
