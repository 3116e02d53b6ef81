// The car lineup: the ten cars parked in two rows of five on a plain floor under a day sky,
// cheap to dear from the back row's left, for pictures of the models.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "garage/FactoryPaint.h"
#include "scenes/SceneSky.h"
#include "scenes/Scenes.h"

namespace cs {

namespace {

constexpr int kPerRow = 5;
constexpr float kSpacing = 4.6f;        // metres between cars in a row
constexpr float kRowDepth = 6.5f;       // between the rows
constexpr float kFloorHeight = -0.95f;  // under a parked car's collider box, where its wheels stand

void addSky(Scene& scene) {
    addDaySkyAndSun(scene);
    GameObject& floor = scene.createObject("Floor");
    floor.transform().setPosition({0, kFloorHeight - 0.5f, 0});
    floor.transform().setLocalScale({80, 1, 80});
    floor.AddComponent<MeshRenderer>().material->color = {0.55f, 0.56f, 0.58f, 1};
}

void parkCar(Scene& scene, int index) {
    const int row = index / kPerRow;
    const float column = static_cast<float>(index % kPerRow) - 0.5f * (kPerRow - 1);
    GameObject& car = scene.createObject("car" + std::to_string(index));
    car.transform().setPosition({column * kSpacing, 0, row == 0 ? kRowDepth : 0.0f});
    car.transform().setRotation(Quat::euler(0, 215, 0));
    MeshRenderer& body = car.AddComponent<MeshRenderer>();
    body.mesh = "car";
    body.model = index;
    body.material->color = kFactoryPaint[static_cast<std::size_t>(index)];
}

}  // namespace

void buildCarLineupScene(Scene& scene) {
    addSky(scene);
    for (int i = 0; i < 10; ++i) {
        parkCar(scene, i);
    }
    GameObject& eye = scene.createObject("Camera");
    eye.transform().setPosition({0, 7.5f, -13.0f});
    eye.transform().setRotation(Quat::euler(24, 0, 0));
    eye.AddComponent<Camera>().fieldOfView = 50;
}

}  // namespace cs
