#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "race/Cameras.h"
#include "race/FastMotionBlur.h"
#include "race/GamePlayController.h"
#include "race/IntroOrbit.h"
#include "scenes/RaceScene.h"
#include "vehicle/ChaseCamera.h"

namespace cs {

namespace {

constexpr float kIntroSeconds = 3.0f;  // whole seconds: the countdown hands over at exactly 0
constexpr float kBlurDistance = 0.6f;
// The intro camera's arm from the spawn point: high and behind, looking down at the start.
constexpr Vec3 kIntroArm{0.0f, 22.0f, -34.0f};
constexpr float kIntroPitchDegrees = 30.0f;
constexpr Vec3 kSpriteAboveStart{0.0f, 6.0f, 0.0f};

// A pivot on the spawn point turning slowly, its camera on the arm; the blinking marker
// floats over the start, turning with the camera so it faces it.
void addIntroCamera(GameObject& intro, SceneCameraRotator& rotator) {
    GameObject& pivot = intro.createChild("IntroPivot");
    pivot.AddComponent<IntroOrbit>();
    GameObject& eye = pivot.createChild("IntroCamera");
    eye.transform().setLocalPosition(kIntroArm);
    eye.transform().setLocalRotation(Quat::euler(kIntroPitchDegrees, 0, 0));
    eye.AddComponent<Camera>();
    rotator.introCamera = &eye;
    GameObject& sprite = pivot.createChild("IntroSprite");
    sprite.transform().setLocalPosition(kSpriteAboveStart);
    MeshRenderer& card = sprite.AddComponent<MeshRenderer>();
    card.mesh = "sprite";
    card.material->name = "IntroSprite";
    rotator._sprite = &sprite;
}

}  // namespace

void buildRaceCameras(Scene& scene, GamePlayController& race) {
    GameObject& rig = scene.createObject("zephCamera");
    rig.AddComponent<Camera>();
    rig.AddComponent<ChaseCamera>();
    addFastMotionBlur(rig, kBlurDistance);
    rig.createChild("CoinsMover").transform().setLocalPosition({0, 1.5f, 4});
    addRearView(rig);
    rig.SetActive(false);
    race.setup.zephCamera = &rig;

    GameObject& finish = scene.createObject("FinishCamera");
    finish.AddComponent<Camera>();
    finish.SetActive(false);
    race.FinishCamera = &finish;

    GameObject& intro = scene.createObject("SceneCameraRotator");
    auto& rotator = intro.AddComponent<SceneCameraRotator>();
    rotator.timer = kIntroSeconds;
    rotator.zeph_camera = &rig;
    addIntroCamera(intro, rotator);
}

}  // namespace cs
