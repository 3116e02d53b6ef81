/*
 * Moves a bounded set of particles and works out their look from their age. emit appends until the
 * pool is full and then overwrites slots in turn, while step ages, removes and moves them. Colour
 * and size are computed on demand and never stored back.
 */
#include "app/desktop/render/ParticlePool.h"

#include <algorithm>

namespace cs {

// At least one slot, because emit indexes the vector and takes a remainder by the capacity.
ParticlePool::ParticlePool(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    live_.reserve(capacity_);
}

void ParticlePool::emit(const Particle& particle) {
    if (live_.size() < capacity_) {
        live_.push_back(particle);
        return;
    }
    live_[oldest_] = particle;
    oldest_ = (oldest_ + 1) % capacity_;
}

void ParticlePool::step(float dt) {
    for (std::size_t i = 0; i < live_.size();) {
        Particle& p = live_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle fills the gap, and `i` stays put so that the one moved in is
            // stepped too.
            live_[i] = live_.back();
            live_.pop_back();
            continue;
        }
        // The factor stops at zero, so strong drag over a long step halts a particle instead of
        // reversing it: drag 3 over 0.04 seconds keeps 0.88 of the speed.
        p.velocity = p.velocity * std::max(0.0f, 1.0f - p.drag * dt);
        p.velocity.y -= p.gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
        ++i;
    }
    oldest_ = live_.empty() ? 0 : oldest_ % live_.size();
}

Color colourAtAge(const Particle& p) {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    return {p.colour.r + (p.fade.r - p.colour.r) * t, p.colour.g + (p.fade.g - p.colour.g) * t,
            p.colour.b + (p.fade.b - p.colour.b) * t, p.colour.a + (p.fade.a - p.colour.a) * t};
}

float sizeAtAge(const Particle& p) {
    return std::max(0.0f, p.size + p.grow * p.age);
}

}  // namespace cs
