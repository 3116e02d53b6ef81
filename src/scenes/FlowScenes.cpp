#include "engine/Scene.h"
#include "menus/BootHops.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace cs {

void buildOrbisRelayScene(Scene& scene) {
    scene.createObject("OrbisRelayScrip").AddComponent<OrbisRelayScrip>();
    addText(scene.createObject("Canvas"), "Title", "Loading...", at(0, 0, 600, 80));
}

void buildOrbisRelayNewScene(Scene& scene) {
    scene.createObject("OrbisRelayToMainMenuNew").AddComponent<OrbisRelayToMainMenuNew>();
}

// The end of the second boot path: a screen with nothing to run.
void buildMainMenuNewScene(Scene& scene) {
    addText(scene.createObject("Canvas"), "Title", "CAR STUNTS", at(0, 200, 900, 140));
}

}  // namespace cs
