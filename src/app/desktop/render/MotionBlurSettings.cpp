#include "app/desktop/render/MotionBlurSettings.h"

#include "engine/GameObject.h"
#include "race/FastMotionBlur.h"

namespace cs {

std::optional<MotionBlurSettings> motionBlurOf(const Camera& camera, int screenWidth,
                                               int screenHeight) {
    const FastMotionBlur* blur = camera.gameObject().GetComponent<FastMotionBlur>();
    if (blur == nullptr || !blur->isActiveAndEnabled() || !blur->motionBlurMaterial) {
        return std::nullopt;
    }
    const Material& material = *blur->motionBlurMaterial;
    const ShaderValue* matrix = material.property(kReprojectionProperty);
    const ShaderValue* distance = material.property(kDistanceProperty);
    if (matrix == nullptr || distance == nullptr || !std::holds_alternative<Mat4>(*matrix) ||
        !std::holds_alternative<float>(*distance)) {
        return std::nullopt;
    }
    return MotionBlurSettings{std::get<Mat4>(*matrix), std::get<float>(*distance),
                              FastMotionBlur::blurSide(screenWidth, blur->FastFilter),
                              FastMotionBlur::blurSide(screenHeight, blur->FastFilter)};
}

}  // namespace cs
