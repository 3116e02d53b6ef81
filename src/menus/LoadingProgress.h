#pragma once

#include <string>

namespace cs {

class Image;

// The percentage a progress bar shows: fill × 100 rounded to the nearest whole number, halves
// to the even neighbour, then "%" (0.125 shows "12%").
std::string progressPercent(float fill);

// Grows a bar's fill by `perSecond` × `seconds`; the image keeps it at 1 at most.
void growFill(Image& bar, float perSecond, float seconds);

}  // namespace cs
