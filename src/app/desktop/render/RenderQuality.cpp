/*
 * Holds the table of quality settings and picks a row by level, and picks a starting level from
 * the renderer's name. Rows live in static storage, so the reference handed out stays valid for
 * the whole run.
 */
#include "app/desktop/render/RenderQuality.h"

#include <array>

namespace cs {

namespace {

struct Row {
    int level;
    RenderQuality quality;
};

// Rows must stay in ascending order of level, since the lookup keeps the last one that fits.
constexpr std::array<Row, 3> kRows{{
    {1, {"low", 0.75f, false, ShadowKind::Blob, 0.5f, 2.0f, false}},
    {3, {"medium", 1.0f, true, ShadowKind::Blob, 1.0f, 1.0f, true}},
    {5, {"high", 1.0f, true, ShadowKind::Mapped, 1.0f, 0.0f, true}},
}};

// Both of these have to match levels in the table above.
constexpr int kLowLevel = 1;
constexpr int kMediumLevel = 3;

}  // namespace

// Level 4 passes rows 1 and 3 and ends on medium; level 0 passes none and keeps the first row.
const RenderQuality& renderQualityOf(int qualityLevel) {
    const RenderQuality* chosen = &kRows.front().quality;
    for (const Row& row : kRows) {
        if (row.level <= qualityLevel) {
            chosen = &row.quality;
        }
    }
    return *chosen;
}

bool isSoftwareRenderer(std::string_view glRenderer) {
    return glRenderer.find("llvmpipe") != std::string_view::npos ||
           glRenderer.find("softpipe") != std::string_view::npos;
}

int firstRunQualityLevel(std::string_view glRenderer) {
    return isSoftwareRenderer(glRenderer) ? kLowLevel : kMediumLevel;
}

}  // namespace cs
