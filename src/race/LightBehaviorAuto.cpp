#include "race/LightBehaviorAuto.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

float LightBehaviorAuto::now() const {
    return static_cast<float>(engine().time().time());
}

void LightBehaviorAuto::OnEnable() {
    startTime = now();
}

void LightBehaviorAuto::Start() {
    light_ = gameObject().GetComponent<Light>();
}

void LightBehaviorAuto::Update() {
    if (!light_ || GraphScaleX <= 0.0f || GraphScaleY == 0.0f) {
        return;
    }
    const float elapsed = now() - startTime;
    // The frame that passes the end still shows this run's (clamped) end of the curve.
    if (elapsed > GraphScaleX) {
        startTime = now();
    }
    light_->intensity = LightCurve.Evaluate(elapsed / GraphScaleX) / GraphScaleY;
}

}  // namespace cs
