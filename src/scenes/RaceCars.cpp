/*
 * Builds the ten car templates of the race, each a complete car with physics, driving scripts,
 * engine sound and paint. They are stored in race.setup.vehicals by car index and stay inactive.
 */
#include <array>

#include "engine/Audio.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "garage/CarColorChanger.h"
#include "garage/FactoryPaint.h"
#include "race/CarRecovery.h"
#include "race/GamePlayController.h"
#include "race/TutorialThrottleStep.h"
#include "race/playercontroller.h"
#include "scenes/RaceScene.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr float kCarMass = 1200.0f;  // kg

// One of the ten cars, as the template the race copies at the spawn point.
GameObject& buildCarTemplate(GameObject& parent, int index) {
    GameObject& car = parent.createChild("vehicals" + std::to_string(index));
    car.setTag("Player");
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.mass = kCarMass;
    // Kinematic, so physics does not move the template; whatever drives a copy has to switch this
    // off first.
    body.setKinematic(true);
    car.AddComponent<BoxCollider>().size = {2.0f, 1.4f, 4.4f};
    car.AddComponent<RaycastCar>();
    car.AddComponent<TutorialThrottleStep>();
    car.AddComponent<playercontroller>();
    car.AddComponent<CarRecovery>();
    car.AddComponent<AudioSource>().clip = "engine";
    MeshRenderer& paint = car.AddComponent<MeshRenderer>();
    paint.mesh = "car";
    paint.model = index;
    paint.material->name = "CarBody";
    // The index picks both the model and the colour, so kFactoryPaint needs an entry for each car
    // from 0 to 9.
    paint.material->color = kFactoryPaint[static_cast<std::size_t>(index)];
    car.AddComponent<CarColorChanger>().matNumber = 0;
    car.SetActive(false);
    return car;
}

}  // namespace

void buildRaceCars(Scene& scene, GamePlayController& race) {
    GameObject& garage = scene.createObject("Vehicals");
    for (int i = 0; i < 10; ++i) {
        // Position in the list is the car's index, so the order must not change.
        race.setup.vehicals.emplace_back(&buildCarTemplate(garage, i));
    }
}

}  // namespace cs
