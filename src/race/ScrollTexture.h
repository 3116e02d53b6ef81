#pragma once

#include "engine/Component.h"
#include "engine/Rendering.h"

namespace cs {

// Slides the main texture of its object's material: conveyor belts, water, arrows.
class ScrollTexture : public Behaviour<ScrollTexture> {
  public:
    using Behaviour::Behaviour;

    float m_XValue = 0.0f;  // texture widths per second
    float m_YValue = 0.0f;  // texture heights per second

    void Awake() override;
    void Update() override;

  private:
    Ref<MeshRenderer> renderer_;
};

}  // namespace cs
