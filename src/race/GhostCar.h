#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Rendering.h"
#include "engine/Widgets.h"
#include "engine/replay/GhostTrack.h"

namespace cs {

// The level's ghost: a see-through copy of the car it was driven with, moved along its track in
// step with the race clock from the end of the intro, touching nothing; and on the HUD the
// player's time against it at each checkpoint and at the finish, for a few seconds.
class GhostCar : public Behaviour<GhostCar> {
  public:
    using Behaviour::Behaviour;

    static constexpr float kAlpha = 0.4f;
    // Closer to the player's car than kFadeFrom metres the ghost fades, and is gone at kGoneAt:
    // two cars drawn into each other read as neither.
    static constexpr float kFadeFrom = 8.0f;
    static constexpr float kGoneAt = 2.5f;
    static constexpr float kGapSeconds = 3.0f;
    static constexpr Color kAhead{0.3f, 0.95f, 0.4f, 1};
    static constexpr Color kBehind{1.0f, 0.3f, 0.25f, 1};
    static constexpr Color kLevel{1.0f, 1.0f, 1.0f, 1};

    // Set in the scene: the model's object (the copy of the car goes under it) and the gap text.
    Ref<GameObject> model;
    Ref<Text> gap;

    void Start() override;
    void LateUpdate() override;

    bool racing() const { return track_.has_value(); }

  private:
    void buildModel(const GameObject& car);
    void watchGap(float raceSeconds, bool finished, float dt);
    void showGap(float seconds);
    void fadeNearThePlayer(Vec3 ghostAt);

    std::optional<GhostTrack> track_;
    Ref<GameObject> player_;
    std::vector<const GameObject*> checkpoints_;
    std::vector<MeshRenderer*> renderers_;  // the copy's, whose alpha the fade sets
    float shownAlpha_ = kAlpha;
    int passed_ = -1;
    bool introOver_ = false;
    bool finishSeen_ = false;
    float gapLeft_ = 0;
};

// A see-through copy of the renderers of `from` and everything under it, placed alike under
// `to`, with every material's alpha at `alpha`.
void copyRenderers(const GameObject& from, GameObject& to, float alpha);

}  // namespace cs
