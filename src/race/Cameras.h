#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"

namespace cs {

class CameraMove;
class BackCameraView;

struct CameraStatics {
    Ref<CameraMove> turntable;     // CameraMove's instance
    Ref<BackCameraView> rearView;  // BackCameraView's instance
};

// The garage turntable: horizontal swipes spin the displayed car.
class CameraMove : public Behaviour<CameraMove> {
  public:
    using Behaviour::Behaviour;
    static CameraMove* instance(Engine& engine) {
        return engine.global<CameraStatics>().turntable.get();
    }

    Ref<GameObject> target;
    float xSpeed = 175.0f;
    bool canDrag = false;
    bool isGarage = true;
    float newXValue = -15.0f;
    float x = 0.0f;
    Touch touch;

    void Start() override;
    void Update() override;

  private:
    Routine startRoutine();
    bool ready_ = false;
};

// Connects a drag area to the turntable.
class DragCamera : public Behaviour<DragCamera> {
  public:
    using Behaviour::Behaviour;
    Ref<CameraMove> cm;

    void Start() override;
    void EnableDrag(bool enabled);

  private:
    Routine findTurntable();
};

// The rear-view camera, on while `isCamera` is set.
class BackCameraView : public Behaviour<BackCameraView> {
  public:
    using Behaviour::Behaviour;
    static BackCameraView* instance(Engine& engine) {
        return engine.global<CameraStatics>().rearView.get();
    }

    bool isCamera = false;

    void Start() override;
    void Update() override;
};

// The rear view on a chase camera rig: its child "BackCamera", off until asked for, turned
// round so it looks back along the road behind the car.
BackCameraView& addRearView(GameObject& chaseRig);

// The level intro: for `timer` whole seconds the HUD and the driving camera stay off while a
// sprite blinks, then they hand over.
class SceneCameraRotator : public Behaviour<SceneCameraRotator> {
  public:
    using Behaviour::Behaviour;

    float timer = 3.0f;
    Ref<GameObject> _sprite;
    Ref<GameObject> zeph_camera;
    Ref<GameObject> canvas;
    Ref<GameObject> introCamera;  // shows the level until the driving camera takes over
    bool isFade = true;

    void Start() override;

  private:
    Routine countdown();
    Routine fadeOutLoop();
    Routine fadeInLoop();
    Routine FadeTo(float alpha, float seconds);
    void setDrivingCamera(bool on);
    void handOver();
};

}  // namespace cs
