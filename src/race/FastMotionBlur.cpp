/*
 * Blurs a camera's picture by comparing its view-projection matrix with the one kept from the last
 * picture it rendered. For each picture OnRenderImage first writes the reprojection to the
 * material and then runs the two passes that read it, so that order has to stay. Without a camera
 * or a material the picture is copied through unchanged.
 */
#include "race/FastMotionBlur.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

int FastMotionBlur::blurSide(int screenSide, int fastFilter) {
    // The inner clamp avoids a division by zero, the outer one an empty image: 1080 over 4 gives
    // 270, while 3 over 4 would give 0.
    return std::max(1, screenSide / std::max(1, fastFilter));
}

void FastMotionBlur::Start() {
    takeCameraAndMask();
}

void FastMotionBlur::takeCameraAndMask() {
    cam = gameObject().GetComponent<Camera>();
    // The mask is set globally on the renderer and not on this material.
    const std::string_view texture = mask.empty() ? RenderingSystem::whiteTexture : mask;
    engine().rendering().SetGlobalTexture(kMaskTexProperty, texture);
}

void FastMotionBlur::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // A camera switched on during a frame renders before its components' Start.
    if (!started()) {
        // Without this cam would still be empty, and the first picture would go through unblurred.
        takeCameraAndMask();
    }
    if (!cam || !motionBlurMaterial) {
        engine().rendering().Blit(source, destination);
        return;
    }
    updateReprojection(*cam);
    blur(source, destination);
}

void FastMotionBlur::updateReprojection(const Camera& camera) {
    const RenderingSystem& screen = engine().rendering();
    const float aspect =
        static_cast<float>(screen.screenWidth) / static_cast<float>(screen.screenHeight);
    viewProj = camera.projectionMatrix(aspect) * camera.worldToCameraMatrix();
    // Read from right to left: the inverse takes a point of this picture back to the world, and
    // the last matrix projects it to where it was seen before. For a camera that has not moved the
    // product is the identity, up to rounding.
    currentToPreviousViewProjectionMatrix = previousViewProjection * viewProj.inverse();
    motionBlurMaterial->SetMatrix(kReprojectionProperty, currentToPreviousViewProjectionMatrix);
    motionBlurMaterial->SetFloat(kDistanceProperty, 1.0f - Distance);
    // Saved last: done before the product, it would compare the picture with itself and give no
    // motion.
    previousViewProjection = viewProj;
}

void FastMotionBlur::blur(RenderTexture& source, RenderTexture& destination) {
    RenderingSystem& rendering = engine().rendering();
    RenderTexture& blurred =
        rendering.GetTemporary(blurSide(rendering.screenWidth, FastFilter),
                               blurSide(rendering.screenHeight, FastFilter), 0, source.format);
    rendering.Blit(source, blurred, motionBlurMaterial.get(), 0);
    // Pass 1 reads the small image through the material, so it is bound once pass 0 has filled it
    // and released only after pass 1.
    motionBlurMaterial->SetTexture(kBlurTexProperty, blurred);
    rendering.Blit(source, destination, motionBlurMaterial.get(), 1);
    rendering.ReleaseTemporary(blurred);
}

std::shared_ptr<Material> makeMotionBlurMaterial() {
    auto material = std::make_shared<Material>();
    material->name = "FastMotionBlur";
    material->shader = "Hidden/FastMotionBlur";
    material->passCount = 2;
    // Every property the blur sets is made now, so that a frame of blur only writes values.
    material->SetMatrix(kReprojectionProperty, Mat4::identity());
    material->SetFloat(kDistanceProperty, 0.0f);
    material->SetTexture(kBlurTexProperty, std::string_view());
    return material;
}

// Each call makes a new material, so the matrix written for one camera does not land in another's.
FastMotionBlur& addFastMotionBlur(GameObject& camera, float distance) {
    auto& blur = camera.AddComponent<FastMotionBlur>();
    blur.Distance = distance;
    blur.motionBlurMaterial = makeMotionBlurMaterial();
    blur.mask = kPlayerCarMask;
    return blur;
}

}  // namespace cs
