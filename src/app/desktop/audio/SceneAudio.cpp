/*
 * Bridges the engine and the sound card: an update turns the live audio sources, settings and
 * player car into plain views, then lets the director act on the mixer. Until the card is open,
 * update returns early and nothing is collected.
 */
#include "app/desktop/audio/SceneAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/Settings.h"
#include "race/playercontroller.h"
#include "vehicle/VehicleController.h"

namespace cs {

// The last lambda fills clips_ on the opening thread, so clips_ and mixer_ must be constructed
// before device_ starts that thread.
SceneAudio::SceneAudio(Engine& engine)
    : engine_(engine),
      device_(
          mixer_, [&engine](std::string line) { engine.log(std::move(line)); },
          [this] { clips_.emplace(AudioDevice::kSampleRate); }) {}

void SceneAudio::update() {
    if (!director_) {
        // An open, settled device means the clips are finished, since they are made before the
        // opening reports its result. That makes the dereference of clips_ below valid.
        if (!device_.settled() || !device_.isOpen()) {
            return;
        }
        director_.emplace(*clips_, [this](std::string line) { engine_.log(std::move(line)); });
    }
    sources_.clear();
    collectSources(engine_, sources_);
    views_.clear();
    for (const AudioSource* source : sources_) {
        views_.push_back(viewOf(*source));
    }
    const AudioScene scene{engine_.time().realtimeSinceStartup(),
                           engine_.audio().paused(),
                           Settings(engine_).soundLevel(),
                           Settings(engine_).musicLevel(),
                           views_,
                           playerEngine(engine_)};
    // The scene is gathered beforehand, so the audio callback is held off just for the director's
    // work.
    device_.withMixer([&](AudioMixer& mixer) { director_->direct(scene, mixer); });
}

void collectSources(Engine& engine, std::vector<AudioSource*>& out) {
    engine.scenes().forEachRoot(
        [&out](GameObject& root) { root.GetComponentsInChildren<AudioSource>(out, true); });
}

SourceView viewOf(const AudioSource& source) {
    const ObjectId id = source.id();
    // Packs both halves of the id into one key: index 3, generation 2 becomes 0x300000002. A
    // reused index with a new generation therefore counts as a new source. The values follow
    // SourceView's field order.
    return SourceView{(std::uint64_t{id.index} << 32) | id.generation,
                      source.isActiveAndEnabled() && !source.destroyPending(),
                      source.clip,
                      source.volume,
                      source.mute,
                      source.loop,
                      source.isPlaying(),
                      source.playCount(),
                      source.oneShotCount(),
                      source.lastOneShot()};
}

std::optional<EngineView> playerEngine(Engine& engine) {
    const playercontroller* player = playercontroller::instance(engine);
    if (player == nullptr || !player->isActiveAndEnabled()) {
        return std::nullopt;
    }
    const GameObject& car = player->gameObject();
    const auto* drive = car.GetComponentInChildren<VehicleController>(false);
    if (drive == nullptr || drive->engineKilled()) {
        return std::nullopt;
    }
    EngineView view;
    // Reversing hums like driving forwards, and the floor of 1 avoids dividing by zero: 90 km/h of
    // 180 gives 0.5. A share above 1 is clamped by the director.
    view.speedShare = std::abs(drive->speedKmh()) / std::max(drive->topSpeed, 1.0f);
    // Without a source on the car, the view keeps full volume and no mute.
    if (const auto* source = car.GetComponent<AudioSource>()) {
        view.volume = source->volume;
        view.mute = source->mute;
    }
    return view;
}

}  // namespace cs
