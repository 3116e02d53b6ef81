/*
 * Checks the steps that make a scene ready to drive: reading the chosen car's stored tuning,
 * applying it to the car, aiming the chase camera, and picking a sky. Yard supplies an engine with
 * a loaded scene holding two cars and a camera, and tests call the setup functions on it directly.
 * Tuning passes from the progress store through storedTuning into a CarTuning, and tuneCar copies
 * that to the vehicle controller. Each step is also tried with something absent: a controller, a
 * camera or the materials.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/Engine.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "model/ProgressStore.h"
#include "race/CarSetup.h"
#include "race/Skyboxes.h"
#include "support/BuiltScene.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace cs {
namespace {

// A car whose vehicle controller sits on a hidden child, as the car models have it, and a chase
// camera aimed elsewhere.
class Yard {
  public:
    // The pointers below are filled by build during loading, so they are usable once the
    // constructor returns.
    Yard() {
        test::loadBuiltScene(engine, "Yard", [this](Scene& scene) { build(scene); });
    }

    Engine engine;
    GameObject* car = nullptr;
    GameObject* bareCar = nullptr;
    VehicleController* controller = nullptr;
    ChaseCamera* chase = nullptr;

  private:
    void build(Scene& scene) {
        car = &scene.createObject("Car");
        GameObject& body = car->createChild("Body");
        controller = &body.AddComponent<VehicleController>();
        controller->chaseDistance = 7.5f;
        // Hidden on purpose: a search that skips inactive children would miss the controller, and
        // both the tuning and the camera tests would fail.
        body.SetActive(false);
        bareCar = &scene.createObject("Bare");
        chase = &scene.createObject("Camera").AddComponent<ChaseCamera>();
        // The starting target and distance differ from what the tests expect, so a call that does
        // nothing cannot pass.
        chase->target = bareCar;
        chase->distance = 3.0f;
    }
};

TEST(DriveSetupTest, TheChosenCarDrivesWithItsOwnStoredTuning) {
    Yard yard;
    ProgressStore store(yard.engine);
    // Keys end in the car's index, so car 3 reads "speed3", "steering3" and "accel3".
    store.WriteInt("speed3", 140);
    store.WriteFloat("steering3", 32.5f);
    store.WriteInt("accel3", 21000);
    store.WriteInt("speed0", 90);  // another car's, which must not be taken
    const CarTuning tuning = storedTuning(yard.engine, 3);
    EXPECT_EQ(tuning.topSpeed, 140);
    EXPECT_FLOAT_EQ(tuning.steeringAngle, 32.5f);
    EXPECT_EQ(tuning.engineTorque, 21000);

    // An ASSERT, since the controller's values mean nothing if the tuning was not applied.
    ASSERT_TRUE(tuneCar(*yard.car, tuning));
    EXPECT_FLOAT_EQ(yard.controller->topSpeed, 140.0f);
    EXPECT_FLOAT_EQ(yard.controller->maxSteerAngle, 32.5f);
    EXPECT_FLOAT_EQ(yard.controller->engineTorque, 21000.0f);
    EXPECT_FALSE(tuneCar(*yard.bareCar, tuning)) << "a car without a vehicle controller";
}

TEST(DriveSetupTest, TheChaseCameraFollowsTheCarAtTheCarsDistance) {
    Yard yard;
    followWithCamera(yard.chase, *yard.car);
    EXPECT_EQ(yard.chase->target.get(), yard.car);
    EXPECT_FLOAT_EQ(yard.chase->distance, 7.5f);

    // The camera still holds 7.5 from the first car; the bare car changes only the target.
    followWithCamera(yard.chase, *yard.bareCar);
    EXPECT_EQ(yard.chase->target.get(), yard.bareCar);
    EXPECT_FLOAT_EQ(yard.chase->distance, 7.5f) << "a car without a controller keeps the distance";
    followWithCamera(nullptr, *yard.car);  // a scene without a chase camera
}

// Separate materials with no settings; the tests tell them apart by address alone.
std::vector<std::shared_ptr<Material>> skies(int count) {
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < count; ++i) {
        materials.push_back(std::make_shared<Material>());
    }
    return materials;
}

TEST(DriveSetupTest, TheSkyIsDrawnFromAllButTheLastMaterial) {
    Engine engine;
    const auto three = skies(3);
    std::set<const Material*> drawn;
    // With two candidates drawn evenly, 200 draws all but rule out missing one, so the set shows
    // both the full range and that three[2] is never drawn.
    for (int i = 0; i < 200; ++i) {
        ChangeSkyboxes(engine, three);
        drawn.insert(engine.rendering().skybox.get());
    }
    EXPECT_EQ(drawn, (std::set<const Material*>{three[0].get(), three[1].get()}));

    // With a single material, leaving out the last would leave none, so that one is used.
    const auto one = skies(1);
    ChangeSkyboxes(engine, one);
    EXPECT_EQ(engine.rendering().skybox, one[0]);
    ChangeSkyboxes(engine, {});
    EXPECT_EQ(engine.rendering().skybox, one[0]) << "no materials leave the sky as it is";
}

}  // namespace
}  // namespace cs
