#pragma once

#include <optional>

#include "engine/Math.h"

namespace cs {

class Camera;

// What a camera's motion blur set for its two passes this frame, read from its material.
struct MotionBlurSettings {
    Mat4 currentToPrevious;  // this frame's clip space to the frame before's
    float distance = 1.0f;   // the blur's length: 1 - the component's Distance
    int width = 1;           // the blur image: 1/FastFilter of the screen
    int height = 1;
};

// The settings of the camera's enabled blur, for a picture of width × height; nothing when it
// has none, or before its first rendered frame has set them.
std::optional<MotionBlurSettings> motionBlurOf(const Camera& camera, int width, int height);

// Whether the camera carries an enabled motion blur: it is a driving camera.
bool blursMotion(const Camera& camera);

// Whether the camera moved since the frame before: its reprojection is not the identity. The
// first frame, with no frame before (a reprojection of zeros), did not.
bool cameraMoved(const MotionBlurSettings& settings);

}  // namespace cs
