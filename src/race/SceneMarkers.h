#pragma once

#include "engine/Component.h"
#include "engine/Rendering.h"

namespace cs {

// Marks a spot for level editing: a yellow sphere in an editor's view, nothing in the game.
class DrawGizmosScript : public Behaviour<DrawGizmosScript> {
  public:
    using Behaviour::Behaviour;
    static constexpr Color gizmoColor{1, 0.92f, 0.016f, 1};
    static constexpr float gizmoRadius = 1.0f;
};

// Tags an object as a plain model; it does nothing.
class mesh : public Behaviour<mesh> {
  public:
    using Behaviour::Behaviour;
};

}  // namespace cs
