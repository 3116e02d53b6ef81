/*
 * Builds a scene in which a car follows a laid course and is put back at the start when it reaches
 * the end or falls. The road is laid first, and the same samples go to the follower on the car, to
 * the camera and to the lap component, so that a sample index taken from the follower means the
 * same place to them all. Each frame the lap component reads the follower's progress and the car's
 * height and decides whether to begin again.
 */
#include <memory>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "scenes/SceneSky.h"
#include "scenes/Scenes.h"
#include "scenes/levels/RoadLaying.h"
#include "scenes/levels/TrackKit.h"
#include "scenes/roads/RoadCourse.h"
#include "scenes/roads/RoadFollower.h"
#include "scenes/roads/RoadYardCamera.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr Vec3 kCarStart{0, 1.0f, 10};
// The field's box is centred at y = -30, so a car that drops off the road is sent back on its way
// down to it.
constexpr float kFallenBelow = -20.0f;

// Puts the car back at the start once it ran off the road's end or fell off it.
class RoadYardLaps : public Behaviour<RoadYardLaps> {
  public:
    using Behaviour::Behaviour;
    Ref<RoadFollower> follower;
    std::shared_ptr<const std::vector<RoadSample>> road;

    void Update() override {
        const Transform& car = follower->transform();
        // The last sample already counts as the end: with 100 samples, index 99 gives 99 + 1 >=
        // 100. Adding on the left also avoids size() - 1, which would wrap round on an empty road.
        const bool ended = follower->sampleIndex() + 1 >= road->size();
        if (!ended && car.position().y > kFallenBelow) {
            return;
        }
        follower->transform().setPosition(kCarStart);
        follower->transform().setRotation(Quat::identity());
        Rigidbody* body = follower->gameObject().GetComponent<Rigidbody>();
        // Moving the transform leaves the body's motion as it was, so both velocities are cleared
        // or the car would start the new lap with its old speed and spin.
        body->velocity = {};
        body->angularVelocity = {};
        // Progress has to go back with the car: as long as sampleIndex stayed at the end, the test
        // above would reset the car every frame.
        follower->restart();
    }
};

GameObject& addCar(Scene& scene, const LaidRoad& road) {
    GameObject& car = scene.createObject("Car");
    car.setTag("Player");
    car.transform().setPosition(kCarStart);
    car.AddComponent<Rigidbody>().mass = 1200;
    car.AddComponent<BoxCollider>().size = {2.0f, 1.4f, 4.4f};
    car.AddComponent<RaycastCar>();
    MeshRenderer& paint = car.AddComponent<MeshRenderer>();
    paint.mesh = "car";
    paint.material->color = {0.9f, 0.15f, 0.1f, 1};
    car.AddComponent<RoadFollower>().road = road.samples;
    return car;
}

void addSurroundings(Scene& scene) {
    addDaySkyAndSun(scene);
    GameObject& ground = scene.createObject("Ground");
    addSolidBox(ground, "Field", {{200, -30, 300}, Quat::identity(), {1600, 1, 1600}},
                {0.32f, 0.5f, 0.3f, 1});
}

}  // namespace

void buildRoadYardScene(Scene& scene) {
    addSurroundings(scene);
    GameObject& course = scene.createObject("Course");
    // Kept in a local because the pieces are used twice: to lay the road, and to give the camera
    // their kinds in the same order.
    const std::vector<RoadPiece> pieces = showcaseCourse();
    const LaidRoad road = layRoad(course, pieces, {{0, 0, 0}, 0});
    GameObject& car = addCar(scene, road);
    auto* follower = car.GetComponent<RoadFollower>();

    GameObject& eye = scene.createObject("Camera");
    eye.AddComponent<Camera>();
    RoadYardCamera& view = eye.AddComponent<RoadYardCamera>();
    view.follower = follower;
    view.road = road.samples;
    for (const RoadPiece& piece : pieces) {
        view.pieces.push_back(piece.kind);
    }
    RoadYardLaps& laps = scene.createObject("Laps").AddComponent<RoadYardLaps>();
    laps.follower = follower;
    laps.road = road.samples;
}

}  // namespace cs
