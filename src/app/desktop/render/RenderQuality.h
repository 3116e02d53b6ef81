#pragma once

#include <string_view>

namespace cs {

// How the ground shadows under cars and scenery are drawn.
enum class ShadowKind { Blob, Mapped };

// What the renderer draws at one of the game's three quality levels.
struct RenderQuality {
    std::string_view name;  // "low", "medium" or "high"
    float renderScale;      // the world is drawn at this share of the window's sides, then upscaled
    bool motionBlur;        // the race camera's blur is drawn
    ShadowKind shadows;
    float particleShare;  // of a particle mesh's puffs drawn
    // Scenery density: a solid cube (not a car's) smaller on the screen than this many pixels
    // across is left out; 0 draws them all.
    float smallestPixels;
    // The scenery's finer part (every other tree and rock, the rooftops' clutter, the awnings)
    // is drawn.
    bool sceneryDetail;
};

// The row for the platform quality level the settings store (1, 3 or 5); a level between two
// rows takes the one below it, and a level below the first the first.
const RenderQuality& renderQualityOf(int qualityLevel);

// Mesa's llvmpipe and softpipe: OpenGL drawn on the processor.
bool isSoftwareRenderer(std::string_view glRenderer);

// The platform quality level a first run starts at on this renderer: the one it draws a race
// at within a frame's budget.
int firstRunQualityLevel(std::string_view glRenderer);

}  // namespace cs
