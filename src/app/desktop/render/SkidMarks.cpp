/*
 * Turns the wheels' contacts into flat strips on the ground. wheel remembers each track's last
 * edge and lays a strip from it to the new one, step ages the strips, and addTo turns those still
 * visible into quads.
 */
#include "app/desktop/render/SkidMarks.h"

#include <algorithm>

#include "app/desktop/render/EffectQuads.h"

namespace cs {

namespace {

constexpr float kHalfWidth = 0.14f;
constexpr float kLift = 0.03f;      // above the ground, against flicker
constexpr float kShortest = 0.25f;  // a strip is laid once the wheel moved this far

}  // namespace

SkidMarks::SkidMarks() {
    // The ring never outgrows this, so laying strips does not reallocate.
    strips_.reserve(kCapacity);
}

void SkidMarks::wheel(int index, Vec3 contact, Vec3 normal, Vec3 axle, bool sliding) {
    Track& track = tracks_[static_cast<std::size_t>(index) % tracks_.size()];
    if (!sliding) {
        track.on = false;
        return;
    }
    const Vec3 at = contact + normal * kLift;
    // Takes out the part of the axle along the normal, so the strip lies flat even when the wheel
    // leans.
    Vec3 across = axle - normal * dot(axle, normal);
    const float length = across.length();
    across = length > 1e-4f ? across * (kHalfWidth / length) : Vec3{kHalfWidth, 0, 0};
    // The first sliding contact only marks where the track starts; a strip needs two ends.
    if (!track.on) {
        track = {true, at, across};
        return;
    }
    // The last point stays put, so short moves add up: at 0.1 a frame in a straight line, the
    // third frame lays a strip of 0.3.
    if ((at - track.last).length() < kShortest) {
        return;
    }
    const Strip strip{track.last, at, track.half, across, 0};
    if (strips_.size() < kCapacity) {
        strips_.push_back(strip);
    } else {
        // Until the ring is full `oldest_` stays 0, which is then indeed the first strip laid.
        strips_[oldest_] = strip;
        oldest_ = (oldest_ + 1) % kCapacity;
    }
    track.last = at;
    track.half = across;
}

void SkidMarks::lift(int index) {
    tracks_[static_cast<std::size_t>(index) % tracks_.size()].on = false;
}

void SkidMarks::step(float dt) {
    for (Strip& strip : strips_) {
        // Stopping at kLife makes the fade exactly 0; spent strips keep their slot until
        // overwritten, and addTo skips them.
        strip.age = std::min(strip.age + dt, kLife);
    }
}

void SkidMarks::clear() {
    strips_.clear();
    oldest_ = 0;
    tracks_ = {};
}

void SkidMarks::addTo(EffectQuads& quads) const {
    for (const Strip& s : strips_) {
        const float fade = 1.0f - s.age / kLife;
        if (fade <= 0.0f) {
            continue;
        }
        const Color dark{0.04f, 0.04f, 0.05f, 0.55f * fade};
        quads.addCorners(
            {s.from - s.halfFrom, s.to - s.halfTo, s.to + s.halfTo, s.from + s.halfFrom},
            {dark, dark, dark, dark});
    }
}

}  // namespace cs
