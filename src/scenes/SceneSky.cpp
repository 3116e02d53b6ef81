/*
 * Makes gradient sky materials and sets up daylight, with the sky placed on the engine's rendering
 * state and the sun created as an object of the scene.
 */
#include "scenes/SceneSky.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace cs {

std::shared_ptr<Material> skyMaterial(std::string name, Color top) {
    auto sky = std::make_shared<Material>();
    sky->name = std::move(name);
    sky->shader = "Skybox/Gradient";
    sky->color = top;
    return sky;
}

void addDaySkyAndSun(Scene& scene) {
    scene.engine().rendering().skybox = skyMaterial("SkyDay", {0.45f, 0.65f, 0.95f, 1});
    GameObject& sun = scene.createObject("Sun");
    // A directional light is aimed by its rotation alone, so no position is set.
    sun.transform().setRotation(Quat::euler(50, -30, 0));
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.color = {1.0f, 0.96f, 0.88f, 1};
}

}  // namespace cs
