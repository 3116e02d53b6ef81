#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Rendering.h"

namespace cs {

// One puff, spark or scrap: it flies, slows, falls or rises, grows and fades over its life.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color colour;  // at birth
    Color fade;    // at the end of its life (its alpha too)
    float age = 0;
    float life = 1;
    float size = 0.2f;    // half the quad's side at birth, metres
    float grow = 0;       // metres a second
    float drag = 0;       // of its speed lost a second
    float gravity = 0;    // m/s² downward (negative rises)
    float angle = 0;      // turned about the view, radians
    float spin = 0;       // radians a second
    bool streak = false;  // drawn stretched along its velocity
};

// A fixed number of particles of one kind, allocated once: a new one takes the place of the
// oldest when the pool is full.
class ParticlePool {
  public:
    explicit ParticlePool(std::size_t capacity);

    void emit(const Particle& particle);
    void step(float dt);
    void clear() { live_.clear(); }

    std::span<const Particle> live() const { return live_; }
    std::size_t capacity() const { return capacity_; }

  private:
    std::vector<Particle> live_;
    std::size_t capacity_;
    std::size_t oldest_ = 0;
};

// The particle's colour and half size at its age.
Color colourAtAge(const Particle& particle);
float sizeAtAge(const Particle& particle);

}  // namespace cs
