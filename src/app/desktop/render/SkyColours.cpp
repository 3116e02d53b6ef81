/*
 * Turns a skybox material into the colours and light of a whole sky. Three names select skies
 * tuned by hand, and other materials go through fromTop, which derives everything from one
 * colour's brightness. The day sky mixes both ways, starting from fromTop and replacing its
 * gradient. isNightSky goes through the same choice, so it agrees with what is drawn.
 */
#include "app/desktop/render/SkyColours.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr Color kDaySky{0.45f, 0.65f, 0.95f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr float kSunStrength = 0.85f;

Color mixColours(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

float luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

Vec3 unit(Vec3 v) {
    // The vector must not be zero; the directions passed here are fixed and non-zero.
    return v * (1.0f / v.length());
}

// A sky graded from its top colour alone.
SkyColours fromTop(Color top) {
    // The factor lifts an ordinary day's blue to full brightness: kDaySky has a luminance of about
    // 0.63, times 1.6 is just over 1, clamped to 1.
    const float brightness = std::clamp(luminance(top) * 1.6f, 0.0f, 1.0f);
    SkyColours sky;
    sky.brightness = brightness;
    sky.zenith = mixColours(top, kBlack, 0.15f);
    // A dark sky pales less towards its horizon than a bright one.
    sky.horizon = mixColours(top, kWhite, 0.25f + 0.3f * brightness);
    sky.skyAmbient = rgb(mixColours(top, kWhite, 0.5f)) * (0.18f + 0.2f * brightness);
    sky.groundAmbient = rgb(sky.horizon) * (0.08f + 0.1f * brightness);
    // The default direction is only nearly unit length, about 1.0025, so it is normalised here.
    sky.towardSun = unit(sky.towardSun);
    const Vec3 tint = Vec3{1, 1, 1} * 0.75f + rgb(sky.horizon) * 0.25f;
    // Even a black sky keeps 0.35 of the sun's strength, so that surfaces still show some shape
    // from its light.
    sky.sunColour = tint * (kSunStrength * (0.35f + 0.65f * brightness));
    sky.discColour = Vec3{1.0f, 0.97f, 0.88f} * brightness;
    // With the factor above, a top colour with a luminance under about 0.156 counts as night.
    sky.night = brightness < 0.25f;
    return sky;
}

SkyColours day() {
    // Only the gradient is replaced below; the ambient light and the sun's tint still come from
    // the horizon fromTop worked out.
    SkyColours sky = fromTop(kDaySky);
    sky.zenith = {0.28f, 0.50f, 0.88f, 1};
    sky.horizon = {0.76f, 0.86f, 0.96f, 1};
    return sky;
}

// The sun low in the west, the horizon glowing orange under a violet top.
SkyColours dusk() {
    SkyColours sky;
    sky.brightness = 0.7f;
    sky.zenith = {0.25f, 0.27f, 0.55f, 1};
    sky.horizon = {0.98f, 0.62f, 0.42f, 1};
    sky.skyAmbient = {0.32f, 0.27f, 0.36f};
    sky.groundAmbient = {0.16f, 0.11f, 0.10f};
    sky.towardSun = unit({-0.75f, 0.2f, 0.62f});
    sky.sunColour = Vec3{1.0f, 0.66f, 0.42f} * kSunStrength;
    sky.discColour = {1.0f, 0.78f, 0.45f};
    return sky;
}

// A deep blue night under a pale moon, which lights the world faintly.
SkyColours night() {
    SkyColours sky;
    sky.brightness = 0.1f;
    sky.zenith = {0.015f, 0.025f, 0.08f, 1};
    sky.horizon = {0.08f, 0.11f, 0.22f, 1};
    sky.skyAmbient = {0.13f, 0.15f, 0.26f};
    sky.groundAmbient = {0.06f, 0.06f, 0.10f};
    sky.towardSun = unit({0.45f, 0.6f, 0.5f});
    sky.sunColour = Vec3{0.42f, 0.5f, 0.72f} * 0.6f;
    sky.discColour = {0.85f, 0.88f, 0.95f};
    sky.night = true;
    return sky;
}

}  // namespace

Vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

SkyColours skyColoursOf(const Material* skybox) {
    // The null test has to come first, as the names below are read through the pointer.
    if (skybox == nullptr || skybox->name == "SkyDay") {
        return day();
    }
    if (skybox->name == "SkyDusk") {
        return dusk();
    }
    if (skybox->name == "SkyNight") {
        return night();
    }
    // The name is matched exactly, so a sky under another name is graded from its colour, and may
    // come out as night if that is dark.
    return fromTop(skybox->color);
}

bool isNightSky(const Material* skybox) {
    return skyColoursOf(skybox).night;
}

}  // namespace cs
