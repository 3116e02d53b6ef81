/*
 * Looks up axes and pressed keys by name, and names the stored orientation; FaceUp and Unknown
 * share one answer.
 */
#include "engine/Input.h"

#include <algorithm>

namespace cs {

float Input::GetAxis(std::string_view name) const {
    // The map's std::less<> comparator lets a string_view search it directly.
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

bool Input::keyDown(std::string_view name) const {
    return std::find(keysDown_.begin(), keysDown_.end(), name) != keysDown_.end();
}

std::string_view Input::screenOrientationName() const {
    switch (orientation_) {
        case DeviceOrientation::Portrait:
            return "Portrait";
        case DeviceOrientation::LandscapeLeft:
            return "Landscape";
        default:
            return "Unknown";
    }
}

}  // namespace cs
