/*
 * Builds the ten drivable cars of free drive and the camera rig that films them. All cars are
 * placed at the same spawn point and left inactive, so their colliders do not overlap in play; the
 * controller receives them through its `vehicals` list and activates one.
 */
#include "engine/Audio.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "garage/CarColorChanger.h"
#include "garage/FactoryPaint.h"
#include "race/Cameras.h"
#include "race/FastMotionBlur.h"
#include "race/playercontroller.h"
#include "scenes/FreeModeScene.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr float kCarMass = 1200.0f;  // kg

// One of the ten cars, parked at the start; the controller wakes the chosen one.
GameObject& buildCar(GameObject& parent, int index, const GameObject& spawn) {
    // `index` picks the object name, the body model and the factory paint alike, so it must stay
    // within the paint table.
    GameObject& car = parent.createChild("vehicals" + std::to_string(index));
    car.setTag("Player");
    // Position and rotation are copied once, so moving the spawn object later does not move the
    // cars.
    car.transform().setPosition(spawn.transform().position());
    car.transform().setRotation(spawn.transform().rotation());
    car.AddComponent<Rigidbody>().mass = kCarMass;
    car.AddComponent<BoxCollider>().size = {2.0f, 1.4f, 4.4f};
    car.AddComponent<RaycastCar>();
    car.AddComponent<playercontroller>();
    car.AddComponent<AudioSource>().clip = "engine";
    MeshRenderer& body = car.AddComponent<MeshRenderer>();
    body.mesh = "car";
    body.model = index;
    body.material->name = "CarBody";
    body.material->color = kFactoryPaint[static_cast<std::size_t>(index)];
    car.AddComponent<CarColorChanger>().matNumber = 0;
    car.SetActive(false);
    return car;
}

constexpr float kBlurDistance = 0.6f;  // as on the race's driving camera

void buildCamera(Scene& scene) {
    GameObject& rig = scene.createObject("zephCamera");
    rig.AddComponent<Camera>();
    rig.AddComponent<ChaseCamera>();
    addFastMotionBlur(rig, kBlurDistance);
    addRearView(rig);
}

}  // namespace

void buildFreeModeCars(Scene& scene, freeModeController& freeMode, const GameObject& spawn) {
    GameObject& parking = scene.createObject("Vehicals");
    for (int i = 0; i < 10; ++i) {
        // Appended in index order, so a car's place in the list equals its model number.
        freeMode.vehicals.emplace_back(&buildCar(parking, i, spawn));
    }
    buildCamera(scene);
}

}  // namespace cs
