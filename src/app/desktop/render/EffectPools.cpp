/*
 * Throws the particles of the scene's effects. Each throwing method thins the count it is asked
 * for, rolls a starting state for each particle and emits it into the pool of its kind; stepping
 * and clearing then run over the pools together. All rolls come from one shared random stream, so
 * an added or removed roll changes the ones after it.
 */
#include "app/desktop/render/EffectPools.h"

#include <cmath>

namespace cs {

namespace {

constexpr Color kConfettiColours[] = {
    {1.0f, 0.25f, 0.3f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1.0f, 1},
    {0.45f, 1.0f, 0.4f, 1}, {0.9f, 0.4f, 1.0f, 1},  {1.0f, 0.6f, 0.2f, 1},
};

}  // namespace

void EffectPools::step(float dt) {
    // Pointers, so that the pools themselves are stepped and not copies. A new pool has to join
    // this list and the one in clear.
    for (ParticlePool* pool : {&flame, &smoke, &dust, &sparks, &debris, &confetti}) {
        pool->step(dt);
    }
}

void EffectPools::clear() {
    for (ParticlePool* pool : {&flame, &smoke, &dust, &sparks, &debris, &confetti}) {
        pool->clear();
    }
}

// Asking for 2.5 at a share of 0.5 wants 1.25: one particle for certain and a second a quarter of
// the time. The average stays exact, so callers can ask for less than one particle a frame.
int EffectPools::thinned(float count) {
    const float wanted = count * share;
    const float whole = std::floor(wanted);
    return static_cast<int>(whole) + (random.unit() < wanted - whole ? 1 : 0);
}

void EffectPools::flameAt(Vec3 at, Vec3 back, Vec3 carVelocity, float count) {
    for (int i = thinned(count); i > 0; --i) {
        Particle p;
        p.position = at + random.spread(0.06f);
        // The car's whole velocity is carried over, so the flame leaves the exhaust at 6 to 9
        // relative to the car, give or take the spread, at any speed.
        p.velocity = carVelocity + back * random.between(6, 9) + random.spread(0.7f);
        p.colour = {0.05f, 0.3f, 1.0f, 0.5f};
        p.fade = {0.45f, 0.2f, 0.9f, 0.0f};
        p.life = random.between(0.22f, 0.34f);
        p.size = random.between(0.26f, 0.36f);
        p.grow = 1.1f;
        p.drag = 4.0f;
        p.gravity = -1.0f;
        flame.emit(p);
    }
}

void EffectPools::smokeAt(Vec3 at, Vec3 carVelocity, float amount) {
    for (int i = thinned(amount); i > 0; --i) {
        Particle p;
        p.position = at + random.spread(0.15f);
        // Only 15 percent of the car's velocity is kept: at a speed of 40 the smoke sets off at
        // about 6 and is left behind.
        p.velocity =
            carVelocity * 0.15f + Vec3{0, random.between(0.6f, 1.4f), 0} + random.spread(0.6f);
        // Rolled once and used for all three channels, in both colours, so the puff stays a
        // neutral grey.
        const float grey = random.between(0.78f, 0.9f);
        p.colour = {grey, grey, grey, 0.55f};
        p.fade = {grey, grey, grey, 0.0f};
        p.life = random.between(0.9f, 1.5f);
        p.size = random.between(0.25f, 0.4f);
        p.grow = 1.3f;
        p.drag = 1.5f;
        // Slightly negative, like the flame's, where sparks and debris take the full 9.8.
        p.gravity = -0.4f;
        p.angle = random.between(0, 6.28f);
        smoke.emit(p);
    }
}

void EffectPools::dustAt(Vec3 at, Vec3 carVelocity, float amount) {
    for (int i = thinned(amount); i > 0; --i) {
        Particle p;
        p.position = at + random.spread(0.2f);
        // Dust keeps a quarter of the car's velocity, more than smoke does, and starts with a
        // stronger upward kick.
        p.velocity =
            carVelocity * 0.25f + Vec3{0, random.between(0.8f, 2.0f), 0} + random.spread(1.0f);
        p.colour = {0.66f, 0.55f, 0.38f, 0.6f};
        p.fade = {0.72f, 0.63f, 0.48f, 0.0f};
        p.life = random.between(0.7f, 1.2f);
        p.size = random.between(0.2f, 0.35f);
        p.grow = 1.1f;
        p.drag = 2.0f;
        p.gravity = 1.5f;
        dust.emit(p);
    }
}

void EffectPools::sparksAt(Vec3 at, Vec3 carVelocity, int count) {
    // Whole counts are thinned too: 10 sparks at a share of 0.25 become 2 or 3.
    for (int i = thinned(static_cast<float>(count)); i > 0; --i) {
        Particle p;
        p.position = at;
        // The spread reaches 5 either way on each axis and the lift adds 1 to 4 upwards, so before
        // the car's share the vertical speed runs from -4 to 9.
        p.velocity = carVelocity * 0.6f + random.spread(5.0f) + Vec3{0, random.between(1, 4), 0};
        p.colour = {1.0f, 0.9f, 0.5f, 1.0f};
        p.fade = {1.0f, 0.35f, 0.05f, 0.0f};
        p.life = random.between(0.25f, 0.5f);
        p.size = 0.035f;
        p.drag = 1.0f;
        p.gravity = 9.8f;
        p.streak = true;
        sparks.emit(p);
    }
}

void EffectPools::debrisAt(Vec3 at, Vec3 carVelocity, int count) {
    for (int i = thinned(static_cast<float>(count)); i > 0; --i) {
        Particle p;
        p.position = at + random.spread(0.5f);
        p.velocity = carVelocity * 0.3f + random.spread(6.0f) + Vec3{0, random.between(2, 6), 0};
        const float shade = random.between(0.15f, 0.35f);
        // A tenth more blue gives a cold tint; the highest roll, 0.35, reaches only 0.385.
        p.colour = {shade, shade, shade * 1.1f, 1.0f};
        p.fade = {shade, shade, shade, 0.0f};
        p.life = random.between(0.8f, 1.4f);
        p.size = random.between(0.06f, 0.14f);
        p.drag = 0.3f;
        p.gravity = 9.8f;
        p.angle = random.between(0, 6.28f);
        p.spin = random.between(-12, 12);
        debris.emit(p);
    }
}

void EffectPools::confettiAt(Vec3 at, float count) {
    // Counted from the table, so colours can be added there alone.
    constexpr int kColours = sizeof(kConfettiColours) / sizeof(kConfettiColours[0]);
    for (int i = thinned(count); i > 0; --i) {
        Particle p;
        p.position = at + random.spread(1.5f);
        p.velocity = random.spread(5.0f) + Vec3{0, random.between(5, 10), 0};
        // A roll of 0.5 over six colours gives 3, the fourth entry. The remainder keeps the index
        // inside the table.
        const int pick = static_cast<int>(random.unit() * kColours) % kColours;
        p.colour = kConfettiColours[pick];
        // The same colour at zero alpha, so a piece keeps its hue.
        p.fade = {p.colour.r, p.colour.g, p.colour.b, 0.0f};
        p.life = random.between(2.5f, 4.0f);
        p.size = random.between(0.1f, 0.16f);
        p.drag = 1.6f;
        p.gravity = 3.0f;
        p.angle = random.between(0, 6.28f);
        p.spin = random.between(-9, 9);
        confetti.emit(p);
    }
}

}  // namespace cs
