#include "app/desktop/render/SkyColours.h"

#include <algorithm>

namespace cs {

namespace {

constexpr Color kDaySky{0.45f, 0.65f, 0.95f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

Color mixColours(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

float luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace

Vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

SkyColours skyColoursOf(const Material* skybox) {
    const Color top = skybox != nullptr ? skybox->color : kDaySky;
    const float brightness = std::clamp(luminance(top) * 1.6f, 0.0f, 1.0f);
    SkyColours sky;
    sky.brightness = brightness;
    sky.zenith = mixColours(top, kBlack, 0.15f);
    // A dark sky pales less towards its horizon than a bright one.
    sky.horizon = mixColours(top, kWhite, 0.25f + 0.3f * brightness);
    sky.skyAmbient = rgb(mixColours(top, kWhite, 0.5f)) * (0.18f + 0.2f * brightness);
    sky.groundAmbient = rgb(sky.horizon) * (0.08f + 0.1f * brightness);
    return sky;
}

}  // namespace cs
