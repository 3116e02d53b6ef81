#pragma once

#include <array>

#include "app/desktop/render/EffectRandom.h"

namespace cs {

class EffectQuads;

// Thin bright streaks rushing out past the screen's edges while the car is fast: they show
// from `kFrom` m/s and are at their brightest by `kFull`.
class SpeedLines {
  public:
    static constexpr float kFrom = 24.0f;
    static constexpr float kFull = 45.0f;

    explicit SpeedLines(EffectRandom& random);

    void step(float dt, float speed, EffectRandom& random);
    // In clip space: drawn with the identity for a view-projection.
    void addTo(EffectQuads& quads, float aspect) const;
    float strength() const { return strength_; }

  private:
    struct Line {
        float angle = 0;  // round the screen's centre
        float reach = 0;  // out from the centre, of the half screen
        float length = 0;
        float pace = 0;  // reach a second at full speed
    };
    void restart(Line& line, EffectRandom& random, float reach);

    std::array<Line, 28> lines_{};
    float strength_ = 0;
};

}  // namespace cs
