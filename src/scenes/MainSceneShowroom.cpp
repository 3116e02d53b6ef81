// The showroom behind the menu: where the car on show rests, the car models, the turntable.
#include <array>

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "garage/FactoryPaint.h"
#include "garage/hexColorGetter.h"
#include "race/Cameras.h"
#include "race/SceneRotators.h"
#include "scenes/MainScene.h"

namespace cs {

namespace {

// A new car drives in from the side of the stage.
constexpr Vec3 kCarEntry{6.0f, 0.0f, 0.0f};
constexpr Vec3 kCameraSpot{0.0f, 1.6f, -6.5f};
constexpr float kTurntableDegreesPerFrame = 0.25f;

// Car `index`'s model, as the template the showroom copies: its body paint in slot 0.
GameObject& buildModel(GameObject& parent, int index) {
    GameObject& model = parent.createChild("vehicalList" + std::to_string(index));
    MeshRenderer& body = model.AddComponent<MeshRenderer>();
    body.mesh = "car";
    body.model = index;
    body.material->name = "CarBody";
    body.material->color = kFactoryPaint[static_cast<std::size_t>(index)];
    model.AddComponent<hexColorGetter>().matNumber = 0;
    return model;
}

}  // namespace

void buildShowroom(Scene& scene, MainMenuController& menu) {
    Showroom& showroom = menu.garage.showroom;
    GameObject& stage = scene.createObject("Showroom");
    GameObject& rest = stage.createChild("CarParent");
    GameObject& entry = stage.createChild("CarPoint");
    entry.transform().setLocalPosition(kCarEntry);
    entry.transform().setLocalRotation(Quat::euler(0, -30, 0));
    showroom.CarParent = &rest;
    showroom.CarPoint = &entry;
    GameObject& turntable = stage.createChild("Turntable");
    turntable.AddComponent<MeshRenderer>().mesh = "turntable";
    turntable.AddComponent<GarageRotator>().speed = kTurntableDegreesPerFrame;

    // The copies taken from here are active; the models themselves never are.
    GameObject& models = scene.createObject("VehicalTemplates");
    models.SetActive(false);
    for (int i = 0; i < 10; ++i) {
        showroom.vehicalList.emplace_back(&buildModel(models, i));
    }

    GameObject& orbit = scene.createObject("Camera-4-Orbit");
    orbit.transform().setLocalPosition(kCameraSpot);
    orbit.AddComponent<Camera>();
    // Until a car is picked in the strip, swipes turn the whole stage spot.
    orbit.AddComponent<CameraMove>().target = &rest;
    scene.createObject("Light").AddComponent<Light>();

    GameObject& click = scene.createObject("sound");
    click.AddComponent<AudioSource>().clip = "click";
    menu.settings.sound = &click;
}

}  // namespace cs
