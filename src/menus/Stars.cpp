/*
 * Turns a level number into that level's star images through a table of member pointers.
 */
#include "menus/Stars.h"

#include <array>

namespace cs {

namespace {
using StarArray = std::vector<Ref<Image>> Stars::*;
// Position is the mapping: entry 0 serves level 1 and entry 14 level 15, so the order must hold.
constexpr std::array<StarArray, 15> kByNumber = {
    &Stars::levelStars_1,  &Stars::levelStars_2,  &Stars::levelStars_3,  &Stars::levelStars_4,
    &Stars::levelStars_5,  &Stars::levelStars_6,  &Stars::levelStars_7,  &Stars::levelStars_8,
    &Stars::levelStars_9,  &Stars::levelStars_10, &Stars::levelStars_11, &Stars::levelStars_12,
    &Stars::levelStars_13, &Stars::levelStars_14, &Stars::levelStars_15};
}  // namespace

std::vector<Ref<Image>>* levelStars(Stars& stars, int number) {
    if (number < 1 || number > static_cast<int>(kByNumber.size())) {
        return nullptr;
    }
    // Points into `stars` itself, so the result lasts only as long as that object.
    return &(stars.*kByNumber[static_cast<std::size_t>(number - 1)]);
}

}  // namespace cs
