#pragma once

#include <string_view>

#include "engine/Rendering.h"

namespace cs {

// The scene's sky as the world is drawn under it: a gradient from the horizon up to the zenith,
// the sun (or the moon) in it and the light it throws, and the ambient light the sky throws on
// the ground and on surfaces facing up.
struct SkyColours {
    Color zenith, horizon;
    Vec3 skyAmbient, groundAmbient;
    float brightness = 1.0f;              // 0 (a night sky) to 1 (a clear day)
    Vec3 towardSun{0.35f, 0.85f, -0.4f};  // unit length: the sun's, or at night the moon's
    Vec3 sunColour;                       // its light on the world, colour × intensity
    Vec3 discColour;                      // its disc and glow in the sky
    // After dark: the lamps and windows glow, and the stars are out. The cars' renderer reads it
    // to light their headlights.
    bool night = false;
};

// The game's three skies by their material's name ("SkyDay", "SkyDusk", "SkyNight"); any other
// sky from its material's colour (its top); a day sky without one.
SkyColours skyColoursOf(const Material* skybox);

// Whether the scene's sky is a night sky.
bool isNightSky(const Material* skybox);

Vec3 rgb(Color c);

}  // namespace cs
