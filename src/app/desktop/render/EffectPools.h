#pragma once

#include "app/desktop/render/EffectRandom.h"
#include "app/desktop/render/ParticlePool.h"

namespace cs {

// Every kind of particle the scene's effects throw, a pool each, and the dice they are thrown
// with. `share` (the quality's particle share) thins what is thrown.
struct EffectPools {
    ParticlePool flame{320};
    ParticlePool smoke{400};
    ParticlePool dust{300};
    ParticlePool sparks{240};
    ParticlePool debris{160};
    ParticlePool confetti{480};
    EffectRandom random;
    float share = 1.0f;

    void step(float dt);
    void clear();
    // How many of `count` to throw now; the fraction left over is thrown by chance.
    int thinned(float count);

    // A burst of nitro flame out of an exhaust at `at`, blowing along `back` (unit).
    void flameAt(Vec3 at, Vec3 back, Vec3 carVelocity, float count);
    void smokeAt(Vec3 at, Vec3 carVelocity, float amount);
    void dustAt(Vec3 at, Vec3 carVelocity, float amount);
    void sparksAt(Vec3 at, Vec3 carVelocity, int count);
    void debrisAt(Vec3 at, Vec3 carVelocity, int count);
    void confettiAt(Vec3 at, float count);
};

}  // namespace cs
