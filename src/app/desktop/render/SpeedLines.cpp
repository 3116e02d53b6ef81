/*
 * Moves a fixed set of streaks outwards from the screen's middle and shows them by speed. step
 * eases the strength and moves the lines, and addTo draws them with that strength as opacity.
 */
#include "app/desktop/render/SpeedLines.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/render/EffectQuads.h"

namespace cs {

namespace {

constexpr float kInnermost = 0.72f;  // lines start this far out: the middle stays clear
constexpr float kOutermost = 1.5f;

}  // namespace

SpeedLines::SpeedLines(EffectRandom& random) {
    for (Line& line : lines_) {
        // Scattered starting distances keep the lines from setting out in one ring.
        restart(line, random, random.between(kInnermost, kOutermost));
    }
}

void SpeedLines::restart(Line& line, EffectRandom& random, float reach) {
    line.angle = random.between(0.0f, 6.2831853f);
    line.reach = reach;
    line.length = random.between(0.12f, 0.3f);
    line.pace = random.between(2.5f, 4.5f);
}

void SpeedLines::step(float dt, float speed, EffectRandom& random) {
    const float target = std::clamp((speed - kFrom) / (kFull - kFrom), 0.0f, 1.0f);
    // Closes part of the gap each step, about a fifteenth at 60 frames a second. The cap keeps a
    // frame longer than a quarter second from overshooting.
    strength_ += (target - strength_) * std::min(1.0f, 4.0f * dt);
    // Too faint to see: the lines rest where they are until the speed returns.
    if (strength_ < 0.01f) {
        return;
    }
    for (Line& line : lines_) {
        line.reach += line.pace * dt * (0.4f + strength_);
        if (line.reach > kOutermost) {
            restart(line, random, kInnermost);
        }
    }
}

void SpeedLines::addTo(EffectQuads& quads, float aspect) const {
    if (strength_ < 0.01f) {
        return;
    }
    const Color colour{1, 1, 1, 0.32f * strength_};
    for (const Line& line : lines_) {
        // Out along an ellipse the screen's shape; across, a fixed width in pixels' terms.
        const Vec3 out{std::cos(line.angle), std::sin(line.angle), 0};
        const Vec3 onScreen{out.x * aspect, out.y, 0};
        const float norm = std::max(onScreen.length(), 1e-4f);
        // Perpendicular in the screen's proportions, then x is scaled back. At aspect 2 a vertical
        // line gets 0.0025 across and a horizontal one 0.005, equally thick in pixels.
        const Vec3 across{-onScreen.y / norm / aspect * 0.005f, onScreen.x / norm * 0.005f, 0};
        // `reach` is the line's inner end, so its centre lies half a length further out.
        const Vec3 centre = out * (line.reach + 0.5f * line.length);
        quads.add(centre, out * (0.5f * line.length), across, colour);
    }
}

}  // namespace cs
