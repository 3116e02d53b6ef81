#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Widgets.h"
#include "race/LineGeometry.h"

namespace cs {

class RaycastCar;

// On the player's car in a race: a car on its side or roof for a second, or stuck (throttle
// held, hardly moving) for two, is put back on the road, facing along it, behind a short fade.
// The reset key, the on-screen "Reset" button and a driving program ask for the same at once.
class CarRecovery : public Behaviour<CarRecovery> {
  public:
    using Behaviour::Behaviour;

    static constexpr float kTippedSeconds = 1.0f;
    static constexpr float kStuckSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.2f;  // out, then in: back on the road within 0.5 s

    Ref<GameObject> fade;  // the HUD's "RecoveryFade" image, found when first needed

    void Update() override;
    // Puts the car back now (behind the fade), unless it is being put back already.
    void request();
    // The same, asked by the driver (the key, the button): counted, so a recording keeps it.
    void driverRequest() {
        ++driverRequests_;
        request();
    }
    int driverRequests() const { return driverRequests_; }
    bool recovering() const { return fadeTime_ >= 0; }
    int recoveries() const { return recoveries_; }

  private:
    bool racing() const;
    const LineGeometry* line();
    void watch(const RaycastCar& car, float dt);
    void fadeStep(float dt);
    void showFade(float opacity);

    std::optional<float> leftRoadAt_;  // metres along the line where the car last was on the road
    float tipped_ = 0;
    float stuck_ = 0;
    float fadeTime_ = -1;  // seconds into the fade; negative while there is none
    bool placed_ = false;
    int recoveries_ = 0;
    int driverRequests_ = 0;
};

}  // namespace cs
