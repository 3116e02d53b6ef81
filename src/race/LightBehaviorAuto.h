#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Rendering.h"

namespace cs {

// Drives its object's light through `LightCurve`, over and over: one run of the curve's
// 0..1 takes `GraphScaleX` seconds and its values are divided by `GraphScaleY`.
class LightBehaviorAuto : public Behaviour<LightBehaviorAuto> {
  public:
    using Behaviour::Behaviour;

    AnimationCurve LightCurve;
    float GraphScaleX = 1.0f;  // seconds; 0 or less leaves the light alone
    float GraphScaleY = 1.0f;  // 0 leaves the light alone
    float startTime = 0.0f;

    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    float now() const;
    Ref<Light> light_;
};

}  // namespace cs
