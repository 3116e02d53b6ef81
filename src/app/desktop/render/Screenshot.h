#pragma once

#include <string>

namespace cs {

// Writes what the window drew this frame (the back buffer, before it is shown) as a PNG.
bool saveScreenshot(const std::string& path, int width, int height);

}  // namespace cs
