/*
 * Loads the ghost of the selected level when the race starts, puts a translucent copy of its car
 * under `model`, and from then on poses that copy late in each frame at the race timer's time. The
 * pose is looked up from the timer instead of being stepped forward, so the ghost cannot drift
 * from the race clock. An empty `track_` means there is no ghost to race, and the per-frame work
 * stops at once. The same track supplies the times the player is compared with on the HUD.
 */
#include "race/GhostCar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "model/Settings.h"
#include "race/Cameras.h"
#include "race/CheckpointOrder.h"
#include "race/GamePlayController.h"
#include "race/GhostLoading.h"

namespace cs {

namespace {

std::shared_ptr<Material> seeThrough(const Material& material, float alpha) {
    // Each copy owns its colour, so fading the ghost leaves the source car's own material as it
    // was.
    auto copy = std::make_shared<Material>(material);
    copy->color.a = alpha;
    return copy;
}

void copyRenderer(const MeshRenderer& from, GameObject& to, float alpha) {
    MeshRenderer& copy = to.AddComponent<MeshRenderer>();
    copy.mesh = from.mesh;
    copy.triangles = from.triangles;
    copy.material = seeThrough(*from.material, alpha);
    for (const auto& extra : from.extraMaterials) {
        copy.extraMaterials.push_back(seeThrough(*extra, alpha));
    }
}

}  // namespace

void copyRenderers(const GameObject& from, GameObject& to, float alpha) {
    if (const auto* renderer = from.GetComponent<MeshRenderer>()) {
        copyRenderer(*renderer, to, alpha);
    }
    for (const auto& child : from.children()) {
        GameObject& copy = to.createChild("Ghost" + child->name());
        copy.transform().setLocalPosition(child->transform().localPosition());
        copy.transform().setLocalRotation(child->transform().localRotation());
        copy.transform().setLocalScale(child->transform().localScale());
        copyRenderers(*child, copy, alpha);
        copy.SetActive(child->activeSelf());
    }
}

void GhostCar::Start() {
    Engine& game = engine();
    const GamePlayController* race = GamePlayController::instance(game);
    // Both are hidden before the early returns below, so a race without a ghost shows neither.
    setActive(model, false);
    setActive(gap.get() ? &gap->gameObject() : nullptr, false);
    if (race == nullptr || !Settings(game).ghostOn()) {
        return;
    }
    const bool impossible = game.scenes().activeSceneName() == "ImpossibleStunts";
    const LevelSet set = impossible ? LevelSet::Impossible : LevelSet::Gt;
    track_ = loadLevelGhost(game, set, LevelProgress(game, set).selected());
    // The 0 only fills in for a missing track, which the next test turns away. The car number
    // comes from the ghost's data, so it is checked against the list before it is used as an
    // index.
    const auto car = track_ ? static_cast<std::size_t>(track_->car) : 0;
    if (!track_ || car >= race->setup.vehicals.size() || !race->setup.vehicals[car]) {
        track_.reset();
        return;
    }
    buildModel(*race->setup.vehicals[car]);
    player_ = game.scenes().findWithTag("Player");
    if (const LineGeometry* line = race->setup.drivingLine()) {
        checkpoints_ = checkpointsAlongLine(game, *line);
    }
}

void GhostCar::buildModel(const GameObject& car) {
    if (GameObject* root = model.get()) {
        copyRenderers(car, *root, kAlpha);
        // Gathered only after the copying, since the fade needs the new renderers and not the
        // source car's.
        root->GetComponentsInChildren(renderers_);
    }
}

void GhostCar::LateUpdate() {
    const GamePlayController* race = GamePlayController::instance(engine());
    GameObject* shown = model.get();
    if (!track_ || race == nullptr || shown == nullptr) {
        return;
    }
    const float now = race->timer;
    // Once the intro's rotator is gone this stays true, and the short circuit spares the search in
    // later frames.
    introOver_ = introOver_ || engine().scenes().findObjectOfType<SceneCameraRotator>() == nullptr;
    const bool visible = introOver_ && now <= track_->finishTime;
    if (shown->activeSelf() != visible) {
        shown->SetActive(visible);
    }
    if (visible) {
        const GhostPose pose = ghostPoseAt(*track_, now);
        shown->transform().setPosition(pose.position);
        shown->transform().setRotation(pose.rotation);
        fadeNearThePlayer(pose.position);
    }
    // Runs while the ghost is hidden too, so a player slower than the ghost still gets their gaps
    // after it has finished, and a shown gap still times out.
    watchGap(now, race->isWin, engine().time().deltaTime());
}

// A gap is the player's time less the ghost's: passing at 32.5 s where the ghost took 31.0 s shows
// +1.5. The finish is compared once, guarded by `finishSeen_`.
void GhostCar::watchGap(float raceSeconds, bool finished, float dt) {
    if (finished && !finishSeen_) {
        finishSeen_ = true;
        showGap(raceSeconds - track_->finishTime);
    } else if (const GameObject* car = player_.get(); car != nullptr && !finished) {
        const int passed = checkpointPassed(*car, checkpoints_);
        if (passed != passed_) {
            // Noted even when there is no time to compare with, so a checkpoint is handled on the
            // frame it changes and not again.
            passed_ = passed;
            const auto index = static_cast<std::size_t>(passed);
            // The track may hold fewer checkpoints than the level, and a negative time marks one
            // the recorded run never noted.
            if (passed >= 0 && index < track_->checkpointTimes.size() &&
                track_->checkpointTimes[index] >= 0) {
                showGap(raceSeconds - track_->checkpointTimes[index]);
            }
        }
    }
    if (gapLeft_ > 0) {
        gapLeft_ -= dt;
        if (gapLeft_ <= 0 && gap) {
            gap->gameObject().SetActive(false);
        }
    }
}

void GhostCar::fadeNearThePlayer(Vec3 ghostAt) {
    const GameObject* car = player_.get();
    if (car == nullptr) {
        return;
    }
    const float apart = (car->transform().position() - ghostAt).length();
    // At 5.25 m the fraction is (5.25 - 2.5) / 5.5 = 0.5, which gives an alpha of 0.2; from 8 m
    // outward it stays at 0.4.
    const float alpha = kAlpha * std::clamp((apart - kGoneAt) / (kFadeFrom - kGoneAt), 0.0f, 1.0f);
    // The clamp gives exactly the same value throughout the far and the near range, so the
    // materials are written only while the ghost is crossing between them.
    if (alpha == shownAlpha_) {
        return;
    }
    shownAlpha_ = alpha;
    for (MeshRenderer* renderer : renderers_) {
        renderer->material->color.a = alpha;
        for (const auto& extra : renderer->extraMaterials) {
            extra->color.a = alpha;
        }
    }
}

void GhostCar::showGap(float seconds) {
    Text* text = gap.get();
    if (text == nullptr) {
        return;
    }
    char line[24];
    // Without this case -0.04 would print as "-0.0" in the colour for being ahead.
    const bool level = std::abs(seconds) < 0.05f;  // shows as 0.0 either way
    std::snprintf(line, sizeof line, level ? "%.1f s" : "%+.1f s",
                  static_cast<double>(level ? 0.0f : seconds));
    text->text = line;
    text->color = level ? kLevel : (seconds < 0 ? kAhead : kBehind);
    text->gameObject().SetActive(true);
    // A gap shown while another is still up replaces it and starts the full time again.
    gapLeft_ = kGapSeconds;
}

}  // namespace cs
