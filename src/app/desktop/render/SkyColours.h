#pragma once

#include "engine/Rendering.h"

namespace cs {

// The scene's sky as the world is drawn under it: a gradient from the horizon up to the zenith,
// and the ambient light it throws on the ground and on surfaces facing up.
struct SkyColours {
    Color zenith, horizon;
    Vec3 skyAmbient, groundAmbient;
    float brightness = 1.0f;  // 0 (a night sky) to 1 (a clear day)
};

// From the skybox material's colour (its top); a day sky without one.
SkyColours skyColoursOf(const Material* skybox);

Vec3 rgb(Color c);

}  // namespace cs
