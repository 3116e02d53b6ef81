#pragma once

#include <span>

#include "engine/GameObject.h"

namespace cs {

// The free-drive city's plan, as its builder lays the ground, streets and blocks.
struct CityPlan {
    std::span<const float> streets;  // street centres, along x and along z alike
    std::span<const float> blocks;   // block centres between them, along x and z alike
    std::span<const float> heights;  // of each block, x-major
    float buildingSide = 0;
    float streetWidth = 0;
    float edge = 0;  // the outer streets' outer kerb
};

// What makes the blocks a city, drawn only (nothing of it collides): windows, shop fronts,
// cornices and rooftops on the blocks, street lamps along the pavements, the lanes' dashes and
// a zebra crossing at every side of a junction. Two objects under `city` hold all of it (the
// finer part, left out at the low quality, apart); built only where a window draws the world.
void addCityDressing(GameObject& city, const CityPlan& plan);

}  // namespace cs
