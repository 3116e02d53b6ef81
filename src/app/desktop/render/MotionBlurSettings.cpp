/*
 * Turns a camera's FastMotionBlur component and its material into plain values for the blur
 * passes, and answers two yes-or-no questions about them. motionBlurOf yields nothing until the
 * material holds both properties with the expected types, while blursMotion looks only at the
 * component, so it can be true when motionBlurOf is empty. cameraMoved works on settings already
 * read.
 */
#include "app/desktop/render/MotionBlurSettings.h"

#include <cmath>

#include "engine/GameObject.h"
#include "race/FastMotionBlur.h"

namespace cs {

std::optional<MotionBlurSettings> motionBlurOf(const Camera& camera, int width, int height) {
    const FastMotionBlur* blur = camera.gameObject().GetComponent<FastMotionBlur>();
    if (blur == nullptr || !blur->isActiveAndEnabled() || !blur->motionBlurMaterial) {
        return std::nullopt;
    }
    const Material& material = *blur->motionBlurMaterial;
    const ShaderValue* matrix = material.property(kReprojectionProperty);
    const ShaderValue* distance = material.property(kDistanceProperty);
    // The types are checked here because std::get below throws on a variant holding anything else.
    if (matrix == nullptr || distance == nullptr || !std::holds_alternative<Mat4>(*matrix) ||
        !std::holds_alternative<float>(*distance)) {
        return std::nullopt;
    }
    return MotionBlurSettings{std::get<Mat4>(*matrix), std::get<float>(*distance),
                              FastMotionBlur::blurSide(width, blur->FastFilter),
                              FastMotionBlur::blurSide(height, blur->FastFilter)};
}

bool blursMotion(const Camera& camera) {
    const FastMotionBlur* blur = camera.gameObject().GetComponent<FastMotionBlur>();
    return blur != nullptr && blur->isActiveAndEnabled();
}

bool cameraMoved(const MotionBlurSettings& settings) {
    constexpr float kStill = 1e-5f;
    const Mat4& m = settings.currentToPrevious;
    // A matrix of zeros differs from the identity by 1 on its diagonal and would count as movement
    // in the loop below, so it is caught first.
    if (m.at(3, 3) == 0.0f && m.at(3, 2) == 0.0f) {
        return false;
    }
    const Mat4 identity = Mat4::identity();
    for (std::size_t i = 0; i < m.m.size(); ++i) {
        // Elements are compared with a tolerance, so rounding differences of up to 0.00001 still
        // count as standing still.
        if (std::abs(m.m[i] - identity.m[i]) > kStill) {
            return true;
        }
    }
    return false;
}

}  // namespace cs
