/*
 * Each frame the car's place against the driving line goes into a ring of sights, and two old
 * entries of that ring decide the keys. The axes are held at 0 until the ring is full. Without a
 * car or a driving line the frame is skipped before a sight is taken.
 */
#include "race/NoviceDriver.h"

#include "engine/Engine.h"
#include "race/GamePlayController.h"
#include "race/LineGeometry.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

// look() pairs these with NoviceView::ahead by index, so the two need the same number of entries.
constexpr std::array<float, 4> kAheadMetres{10, 20, 40, 80};

NoviceView look(const LineGeometry& line, const Transform& car, float speed) {
    const LineProjection at = line.project(car.position());
    NoviceView view;
    view.speed = speed;
    view.heading = headingOnRoad(at, car.forward());
    view.offset = at.offset;
    view.halfWidth = at.halfWidth;
    for (std::size_t i = 0; i < view.ahead.size(); ++i) {
        const LineAhead a = line.ahead(at.along, kAheadMetres[i]);
        view.ahead[i] = {a.distance, a.turn, a.halfWidth, a.gap};
    }
    return view;
}

}  // namespace

void NoviceDriver::Update() {
    const GamePlayController* race = GamePlayController::instance(engine());
    const RaycastCar* car = gameObject().GetComponent<RaycastCar>();
    const LineGeometry* line = race != nullptr ? race->setup.drivingLine() : nullptr;
    if (car == nullptr || line == nullptr) {
        return;
    }
    seen_[count_ % kSeen] = look(*line, transform(), car->speedKmh() / 3.6f);
    ++count_;
    Input& input = engine().input();
    // kSeen is 15 + 5 + 1 = 21. At the 21st sight `now` is slot 5 and `before` slot 0; any sooner
    // the unsigned index would wrap below zero.
    if (count_ < kSeen) {
        input.setAxis("Vertical", 0);
        input.setAxis("Horizontal", 0);
        return;
    }
    const NoviceView& now = seen_[(count_ - 1 - kNoviceReactionFrames) % kSeen];
    const NoviceView& before =
        seen_[(count_ - 1 - kNoviceReactionFrames - kNoviceTurnSeenOver) % kSeen];
    const NoviceKeys keys = noviceKeys(now, before, caution, steerDebt_);
    input.setAxis("Vertical", keys.throttle ? 1.0f : keys.brake ? -1.0f : 0.0f);
    input.setAxis("Horizontal", static_cast<float>(keys.steer));
}

void NoviceDriver::OnDisable() {
    engine().input().setAxis("Vertical", 0);
    engine().input().setAxis("Horizontal", 0);
    // The ring has to refill before a key is pressed again, so sights from before the break are
    // not acted on.
    count_ = 0;
}

}  // namespace cs
