#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Rendering.h"

namespace cs {

class GameObject;

// The blur shader's properties.
inline constexpr std::string_view kReprojectionProperty = "_CurrentToPreviousViewProjectionMatrix";
inline constexpr std::string_view kDistanceProperty = "_Distance";
inline constexpr std::string_view kBlurTexProperty = "_BlurTex";
inline constexpr std::string_view kMaskTexProperty = "_MaskTex";
// The mask that is white but where the player's car (the objects tagged "Player") is drawn:
// the blur leaves the car sharp.
inline constexpr std::string_view kPlayerCarMask = "PlayerCarMask";

// A camera effect that blurs the picture along the camera's own motion: each pixel is
// reprojected into last frame's view, and the blur runs at 1/`FastFilter` of the screen size
// (pass 0) before it is laid over the picture (pass 1).
class FastMotionBlur : public Behaviour<FastMotionBlur> {
  public:
    using Behaviour::Behaviour;

    float Distance = 0.0f;  // the shader gets 1 - Distance
    int FastFilter = 4;     // below 1 counts as 1
    std::shared_ptr<Material> motionBlurMaterial;
    std::string mask;  // texture name; none: a plain white mask
    Ref<Camera> cam;
    Mat4 previousViewProjection = Mat4::zero();
    Mat4 viewProj;
    Mat4 currentToPreviousViewProjectionMatrix;

    // Width or height of the blur image for a screen side; never below 1 pixel.
    static int blurSide(int screenSide, int fastFilter);

    void Start() override;
    bool hasRenderImageHook() const override { return true; }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

  private:
    void takeCameraAndMask();
    void updateReprojection(const Camera& camera);
    void blur(RenderTexture& source, RenderTexture& destination);
};

// The two-pass blur material the cameras share.
std::shared_ptr<Material> makeMotionBlurMaterial();
// Puts the blur on a camera's object, masked to leave the player's car sharp.
FastMotionBlur& addFastMotionBlur(GameObject& camera, float distance);

}  // namespace cs
