/*
 * Small behaviours for objects on a track: two triggers that log the player's car and ignore other
 * colliders, a stunt zone that closes for a while after use, and an obstacle that spins.
 */
#include "race/TrackMarkers.h"

#include "engine/Engine.h"
#include "engine/Physics.h"

namespace cs {

namespace {
bool isPlayer(const Collider& other) {
    return other.gameObject().compareTag("Player");
}
}  // namespace

void SpeedBracker::OnTriggerEnter(Collider& other) {
    if (isPlayer(other)) {
        engine().log("entered");
    }
}

void GiftCollector::OnTriggerEnter(Collider& other) {
    if (isPlayer(other)) {
        engine().log("Triger Enter");
    }
}

StuntEnabler* StuntEnabler::instance(Engine& engine) {
    return engine.global<StuntEnablerStatics>().instance.get();
}

void StuntEnabler::Start() {
    engine().global<StuntEnablerStatics>().instance = this;
    armed = true;
}

void StuntEnabler::Enabler() {
    // A call while the zone is closed changes nothing, so it does not lengthen the wait.
    if (!armed) {
        return;
    }
    armed = false;
    Invoke("WaitMethod", kRearmSeconds, [this] { armed = true; });
}

void HurdleMover::Update() {
    transform().rotate({0, 1, 0}, speed);
}

}  // namespace cs
