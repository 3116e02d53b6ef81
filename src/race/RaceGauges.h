#pragma once

#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/Widgets.h"
#include "race/LineGeometry.h"

namespace cs {

// The race's gauges on the HUD: the speed in km/h, the race clock, the star-time targets with
// the best one still in reach marked, how far along the level the car is, a warning while the
// car drives the wrong way, and a flash as it passes a checkpoint.
class RaceGauges : public Behaviour<RaceGauges> {
  public:
    using Behaviour::Behaviour;

    static constexpr float kWrongWayDegrees = 100.0f;  // from the road's direction
    static constexpr float kWrongWaySeconds = 1.0f;
    static constexpr float kFlashSeconds = 1.5f;

    Ref<Text> speed;
    Ref<Text> clock;
    std::array<Ref<Text>, 3> targets;  // three stars, two, one
    Ref<Image> progress;               // a horizontal fill
    Ref<GameObject> wrongWay;
    Ref<GameObject> checkpointFlash;

    void Update() override;

  private:
    void showSpeed(float kmh);
    void showTargets(float raceSeconds);
    void watchDirection(float headingDegrees, float kmh, float dt);
    void watchCheckpoints(const GameObject& car, float dt);
    const LineGeometry* line();

    int shownKmh_ = -1;
    int shownSeconds_ = -1;
    int shownTarget_ = -1;
    float wrongFor_ = 0;
    float flashLeft_ = 0;
    const GameObject* lastCheckpoint_ = nullptr;
};

// The race times the targets stand for: under 50 s three stars, under 90 s two, any finish one.
inline constexpr std::array<float, 2> kStarTimes{50.0f, 90.0f};

}  // namespace cs
