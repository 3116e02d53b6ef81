/*
 * Runs the garage turntable, the rear view and the camera handover at the start of a level. The
 * turntable turns swipes into an angle for the displayed car, and DragCamera decides whether
 * swipes count. The rear view copies its flag to its camera every frame. The intro runs a
 * countdown beside two fade loops that take turns through isFade, and ends by destroying its own
 * object, which other code can take as the sign that driving has begun.
 */
#include "race/Cameras.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "model/ProgressStore.h"
#include "model/Tutorial.h"
#include "race/GamePlayController.h"

namespace cs {

namespace {

constexpr float kSwipeScale = 0.02f;
constexpr float kTwoFingerScale = 0.005f;
constexpr float kIntroSlowMotion = 0.3f;

// The heading around the vertical axis, in degrees from +z towards +x: a forward of (1, 0, 0)
// gives 90. Pitch hardly matters until forward points nearly straight up or down.
float yawDegrees(Quat rotation) {
    const Vec3 forward = rotation.rotate({0, 0, 1});
    return std::atan2(forward.x, forward.z) * 57.29577951308232f;
}

}  // namespace

void CameraMove::Start() {
    StartCoroutine(startRoutine());
}

Routine CameraMove::startRoutine() {
    x = yawDegrees(transform().rotation());
    if (auto* body = gameObject().GetComponent<Rigidbody>()) {
        body->setFreezeRotation(true);
    }
    co_await WaitForSeconds{0.3f};
    if (!isGarage && target) {
        target = engine().scenes().findWithTag("Player");
    }
    // Update applies the negated value, so the default of -15 shows the car turned by +15 degrees.
    x = newXValue;
    engine().global<CameraStatics>().turntable = this;
    // Set last, so Update cannot turn the target before it and the starting angle are settled.
    ready_ = true;
}

void CameraMove::Update() {
    // Idle until the start routine has run.
    if (!ready_ || !canDrag || !target || gameObject().GetComponent<Camera>() == nullptr) {
        return;
    }
    const Input& input = engine().input();
    if (input.touchCount() == 1 && input.touches()[0].phase == TouchPhase::Moved) {
        touch = input.touches()[0];
        // With the default speed, a horizontal movement of 10 adds 10 * 175 * 0.02 = 35 to x,
        // which turns the target by -35 degrees.
        x += touch.deltaPosition.x * xSpeed * kSwipeScale;
    } else if (input.touchCount() == 2) {
        x += input.GetAxis("Mouse X") * xSpeed * kTwoFingerScale;
    }
    // Sets the whole rotation from x, so any pitch or roll the target had is replaced.
    target->transform().setRotation(Quat::euler(0, -x, 0));
}

void DragCamera::Start() {
    StartCoroutine(findTurntable());
}

Routine DragCamera::findTurntable() {
    // By the end of the frame the orbit camera can be found by name. The shared turntable
    // reference is no help yet, as CameraMove fills it in only after its own 0.3 second wait.
    co_await EndOfFrame{};
    if (!cm) {
        GameObject* orbit = engine().scenes().find("Camera-4-Orbit");
        cm = orbit != nullptr ? orbit->GetComponent<CameraMove>() : nullptr;
    }
    if (!cm) {
        setEnabled(false);
    }
}

void DragCamera::EnableDrag(bool enabled) {
    if (cm) {
        cm->canDrag = enabled;
    }
}

void BackCameraView::Start() {
    engine().global<CameraStatics>().rearView = this;
    isCamera = false;
}

void BackCameraView::Update() {
    if (auto* camera = gameObject().GetComponent<Camera>();
        camera && camera->enabled() != isCamera) {
        camera->setEnabled(isCamera);
    }
}

BackCameraView& addRearView(GameObject& chaseRig) {
    // The rig looks down at the car; turned round, the view would look up at the sky by the
    // same angle, so it tips down by twice the rig's usual pitch to look down the road again.
    constexpr float kTipDownDegrees = 25.0f;
    GameObject& rear = chaseRig.createChild("BackCamera");
    rear.transform().setLocalRotation(Quat::euler(kTipDownDegrees, 180.0f, 0.0f));
    rear.AddComponent<Camera>().setEnabled(false);
    return rear.AddComponent<BackCameraView>();
}

void SceneCameraRotator::Start() {
    canvas = engine().scenes().findWithTag("ZephCanvas");
    setDrivingCamera(false);
    setActive(canvas, false);
    StartCoroutine(countdown());
    StartCoroutine(fadeInLoop());
    StartCoroutine(fadeOutLoop());
}

void SceneCameraRotator::setDrivingCamera(bool on) {
    if (!zeph_camera) {
        return;
    }
    if (auto* camera = zeph_camera->GetComponentInChildren<Camera>(true)) {
        camera->setEnabled(on);
    }
}

Routine SceneCameraRotator::countdown() {
    // A timer of 3 waits one second each at 3, 2 and 1 and hands over at 0. It has to be a whole
    // number, zero or more, because only an exact 0 reaches handOver.
    while (timer >= 0) {
        if (timer == 0) {
            handOver();
            co_return;
        }
        timer -= 1;
        co_await WaitForSeconds{1.0f};
    }
}

void SceneCameraRotator::handOver() {
    setActive(canvas, true);
    setActive(introCamera, false);
    setDrivingCamera(true);
    if (Tutorial(engine()).at(TutorialStep::PickLevel)) {
        if (GamePlayController* race = GamePlayController::instance(engine());
            race && !race->tutStates.empty()) {
            setActive(race->tutStates[0], true);
        }
        engine().time().setTimeScale(kIntroSlowMotion);
    }
    // Comes last, since it takes this component and its fade loops away. CarRecovery counts the
    // car as racing only once no SceneCameraRotator is left.
    engine().Destroy(gameObject());
}

Routine SceneCameraRotator::fadeOutLoop() {
    while (true) {
        // Only this loop clears isFade and only fadeInLoop sets it, so the two never fade the
        // sprite at once. Each looks at the flag again after a second.
        if (isFade) {
            co_await FadeTo(0.0f, 1.0f);
            co_await WaitForSeconds{3.0f};
            isFade = false;
        }
        co_await WaitForSeconds{1.0f};
    }
}

Routine SceneCameraRotator::fadeInLoop() {
    while (true) {
        if (!isFade) {
            co_await FadeTo(1.0f, 1.0f);
            co_await WaitForSeconds{1.5f};
            isFade = true;
        }
        co_await WaitForSeconds{1.0f};
    }
}

Routine SceneCameraRotator::FadeTo(float alpha, float seconds) {
    MeshRenderer* sprite = _sprite ? _sprite->GetComponent<MeshRenderer>() : nullptr;
    // Without a sprite the fade ends at once, and the loops go on with just their waits.
    if (sprite == nullptr) {
        co_return;
    }
    const float start = sprite->material->color.a;
    for (float t = 0.0f; t < 1.0f; t += engine().time().deltaTime() / seconds) {
        // A straight blend from the alpha found at the start: going from 1 to 0, a quarter of the
        // way through gives 0.75.
        sprite->material->color = Color{1, 1, 1, start + (alpha - start) * t};
        co_await NextFrame{};
    }
}

}  // namespace cs
