#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace cs {

// A unit cube centred on the origin: 36 vertices of position then normal.
std::vector<float> unitCubeVertices();

// What paints a part of a shape: the renderer's material, or a fixed colour.
enum class PartPaint { Material, Glass, Tyre, Light };

// One cube of a shape, placed and sized in the object's space.
struct ShapePart {
    Mat4 placement;
    PartPaint paint;
};

// The cubes a renderer's mesh is drawn with: a box is the object's own cube; a car none (it
// is drawn as its triangle model, CarModelDraws); a turntable a flat disc
// under the car; a sprite a thin square card; particles a trail of puffs along -z.
const std::vector<ShapePart>& shapeOf(std::string_view mesh);

}  // namespace cs
