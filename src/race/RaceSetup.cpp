/*
 * Prepares a race from the saved choices: showLevel switches on the chosen level and measures its
 * driving line, and spawnCar copies the chosen car to the spawn point, tunes it and hands it to
 * the camera and its controller. The free functions write race settings to the save: the first-run
 * defaults and the level list's scroll position. Missing scene objects are skipped, or logged when
 * no car can be made.
 */
#include "race/RaceSetup.h"
#include "race/TrackWaypoints.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "engine/Physics.h"
#include "model/Garage.h"
#include "model/RacePrompts.h"
#include "model/Settings.h"
#include "race/CarSetup.h"
#include "race/RaceRules.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

// A stored index outside the levels falls back to 0, so the race opens the first level and the
// label reads "Level : 1".
int boundedLevel(int stored) {
    return stored >= 0 && stored < kLevelCount ? stored : 0;
}

}  // namespace

void RaceSetup::showLevel(Engine& engine, LevelSet set) {
    const int level = boundedLevel(LevelProgress(engine, set).selected());
    if (level < static_cast<int>(levels.size())) {
        setActive(levels[static_cast<std::size_t>(level)], true);
    }
    // Cleared first, so that a level without waypoints does not keep the line of the level shown
    // before it.
    line_.reset();
    if (const auto* waypoints = engine.scenes().findObjectOfType<TrackWaypoints>()) {
        line_.emplace(*waypoints);
    }
    setText(levelNumber, "Level : " + std::to_string(level + 1));
}

void RaceSetup::spawnCar(Engine& engine) {
    GameObject* spawn = engine.scenes().find("SpawnPoint");
    const std::optional<int> carIndex = chosenCarIndex(engine, vehicals);
    if (spawn == nullptr || !carIndex) {
        engine.log("race: no spawn point or car template; no car this run");
        return;
    }
    // `vehical` stays the untouched template; tuning and driving act on the copy in `car`.
    vehical = vehicals[static_cast<std::size_t>(*carIndex)];
    GameObject& spawned =
        engine.Instantiate(*vehical, spawn->transform().position(), spawn->transform().rotation());
    car = &spawned;
    // Tuned before startDriving frees the body and enables the controller, so the car does not set
    // off without its upgrades.
    tuneCar(spawned, storedTuning(engine, *carIndex));
    startDriving(spawned);
}

void RaceSetup::startDriving(GameObject& spawned) const {
    if (auto* body = spawned.GetComponent<Rigidbody>()) {
        body->setKinematic(false);
    }
    spawned.SetActive(true);
    setActive(zephCamera, true);
    followWithCamera(zephCamera ? zephCamera->GetComponent<ChaseCamera>() : nullptr, spawned);
    if (auto* controller = spawned.GetComponentInChildren<VehicleController>(true)) {
        controller->setEnabled(true);
    }
}

void writeFirstRunDefaults(Engine& engine) {
    ProgressStore store(engine);
    // The presence of a steering mode marks a save that already has its defaults. Without this
    // test each call would reset the player's steering choice and the car offer.
    if (!Settings(store).hasSteeringMode()) {
        Settings(store).setSteeringMode(0);
        Garage(store).setCivicOffer(0);
    }
    RacePrompts(store).openFirstRun();
}

void levelSelectionContainerPos(Engine& engine, LevelSet set, int levelIndex) {
    const std::optional<float> position = levelListPosition(levelIndex);
    if (!position) {
        return;
    }
    LevelProgress(engine, set).setListPosition(*position);
    if (levelIndex >= 1 && levelIndex <= 3) {
        const char* lines[] = {"Container1 = 295", "Container1 = -800", "Container1 = -1557"};
        engine.log(lines[levelIndex - 1]);
    }
}

}  // namespace cs
