#pragma once

#include <optional>

#include "race/LineGeometry.h"

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Rendering.h"
#include "engine/Widgets.h"
#include "model/LevelProgress.h"

namespace cs {

class Engine;

// What a race starts with: the running set's chosen level, the chosen car copied to the spawn
// point and tuned from its upgrades behind the driving camera, and the skies to pick from.
class RaceSetup {
  public:
    // Set in the scene.
    std::vector<Ref<GameObject>> vehicals;  // car templates by car index
    std::vector<Ref<GameObject>> levels;    // level roots by level index
    std::vector<std::shared_ptr<Material>> skyboxes;
    Ref<Text> levelNumber;
    Ref<GameObject> zephCamera;

    // The chosen car's template and its copy at the spawn point.
    Ref<GameObject> vehical, car;

    void showLevel(Engine& engine, LevelSet set);
    void spawnCar(Engine& engine);
    // The shown level's driving line in the world, measured once as the level is shown; nothing
    // for a level without one.
    const LineGeometry* drivingLine() const { return line_ && !line_->empty() ? &*line_ : nullptr; }

  private:
    // The copy drives from now on, followed by the driving camera.
    void startDriving(GameObject& spawned) const;

    std::optional<LineGeometry> line_;
};

// A fresh save's race settings: the steering mode with the car offer, and the prompts.
void writeFirstRunDefaults(Engine& engine);

// Stores where the level list of `set` scrolls to for `levelIndex`; nothing above 14.
void levelSelectionContainerPos(Engine& engine, LevelSet set, int levelIndex);

}  // namespace cs
