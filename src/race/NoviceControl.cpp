#include "race/NoviceControl.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kDegToRad = 3.14159265358979 / 180.0;
constexpr double kGripUsed = 6.0;      // m/s² of cornering it is happy with
constexpr double kCarGrip = 14.0;      // m/s² the car turns with at full lock
constexpr double kFastest = 30.0;      // m/s it aims for on a straight
constexpr double kNarrowSpeed = 17.0;  // m/s on a deck narrower than 6 m
constexpr double kNarrowHalfWidth = 3.0;
constexpr double kLookTime = 0.5;     // seconds it looks ahead of the car
constexpr double kHeadingGain = 2.0;  // 1/s: how hard it turns to line up with the road
constexpr double kOffsetGain = 1.0;   // and to come back to its middle

double targetSpeed(const NoviceView& seen) {
    double bend = 1e-3;  // degrees a metre
    double narrowest = seen.halfWidth;
    bool gap = false;
    for (std::size_t i = 0; i < seen.ahead.size(); ++i) {
        const NoviceView::Ahead& a = seen.ahead[i];
        if (i < 3) {
            bend = std::max(bend, std::abs(a.turn) / std::max(a.d, 1.0));
            narrowest = std::min(narrowest, a.halfWidth);
        }
        gap = gap || a.gap;
    }
    if (gap) {
        return kFastest;  // a jump wants all the speed there is
    }
    const double target = std::min(kFastest, std::sqrt(kGripUsed / (bend * kDegToRad)));
    return narrowest < kNarrowHalfWidth ? std::min(target, kNarrowSpeed) : target;
}

}  // namespace

NoviceKeys noviceKeys(const NoviceView& now, const NoviceView& before, double caution,
                      double& steerDebt) {
    const double speed = std::max(now.speed, 2.0);
    const double heading = now.heading * kDegToRad;
    const double turning =
        (now.heading - before.heading) * kDegToRad / (kNoviceTurnSeenOver * kFrameSeconds);
    const NoviceView::Ahead& next = now.ahead[0];
    const double roadTurning = next.turn * kDegToRad / std::max(next.d, 1.0) * speed;
    const double headingSoon = heading + turning * kLookTime;
    const double offsetSoon = now.offset + speed * kLookTime * std::sin(heading);
    const double wanted = roadTurning - kHeadingGain * headingSoon -
                          kOffsetGain * offsetSoon * 5.0 / std::max(speed, 5.0);
    steerDebt += std::clamp(wanted * speed / kCarGrip, -1.0, 1.0);
    NoviceKeys keys;
    keys.steer = steerDebt > 0.5 ? 1 : steerDebt < -0.5 ? -1 : 0;
    steerDebt -= keys.steer;
    const double target = targetSpeed(now) * caution;
    keys.throttle = now.speed < target;
    keys.brake = now.speed > target + 2;
    return keys;
}

}  // namespace cs
