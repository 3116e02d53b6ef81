/*
 * Checks that a car in a race wears the paint stored for it. Two tests build a small scene with
 * one hidden model, store a chosen car and its paint through Garage, load the scene, activate the
 * model and read the colour of its second material. The last test goes through the shipped level
 * scene instead and reads the colour of the object tagged Player. In each of them the store is
 * filled before the car becomes active, and the expected colour is what the store held then.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Color32.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "garage/CarColorChanger.h"
#include "garage/Paint.h"
#include "model/CarUpgrades.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"
#include "scenes/Scenes.h"
#include "support/ShippedLevels.h"

namespace cs {
namespace {

const Color kModelled{0.2f, 0.4f, 0.6f, 1};
const Color kGreen{0, 1, 0, 1};

// A race car model, hidden: slot 0 the windows, slot 1 the paint.
class RaceModel {
  public:
    RaceModel() {
        engine.scenes().registerScene("Race", [this](Scene& scene) {
            GameObject& car = scene.createObject("vehicals4");
            renderer = &car.AddComponent<MeshRenderer>();
            // A new renderer already has slot 0, reached as material, so this adds slot 1, the one
            // paint() reads.
            renderer->addMaterial().color = kModelled;
            car.AddComponent<CarColorChanger>().matNumber = 1;
            car.SetActive(false);
        });
    }
    void load() {
        engine.scenes().LoadScene("Race");
        engine.step();
    }
    void show(bool shown) { renderer->gameObject().SetActive(shown); }
    Color paint() const { return renderer->materialAt(1)->color; }

    Engine engine;
    // Built on the engine, so it has to be declared after it: members are constructed in this
    // order and destroyed in reverse.
    ProgressStore store{engine};
    // Set while load() builds the scene; show() and paint() go through it, so load() comes first.
    Ref<MeshRenderer> renderer;
};

TEST(PaintRace, AnEnabledRaceModelTakesTheChosenCarsStoredPaint) {
    struct Case {
        const char* what;
        int chosen;
        const char* paint4;
        Color shows;
    };
    // The model is painted from car 4's entry. In #00FF0080 the fourth byte, 0x80 = 128, is kept
    // as alpha; #00FG00 holds a G, which is no hex digit, so the modelled colour stays.
    const Case cases[] = {
        {"car 4 painted", 4, "#00FF00", kGreen},
        {"with alpha", 4, "#00FF0080", toColor({0, 255, 0, 128})},
        {"another car chosen", 2, "#00FF00", kModelled},
        {"damaged paint", 4, "#00FG00", kModelled},
        {"never painted", 4, nullptr, kModelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceModel race;
        Garage(race.store).choose(c.chosen);
        if (c.paint4 != nullptr) {
            Garage(race.store).setPaint(4, c.paint4);
        }
        race.load();
        EXPECT_EQ(race.paint(), kModelled) << "a hidden model waits";
        race.show(true);
        EXPECT_EQ(race.paint(), c.shows);
        EXPECT_EQ(race.renderer->material->color, Color{}) << "the other slot is left alone";
    }
}

TEST(PaintRace, TheModelRepaintsEachTimeItIsEnabled) {
    RaceModel race;
    Garage(race.store).choose(4);
    Garage(race.store).setPaint(4, "#00FF00");
    race.load();
    race.show(true);

    // Neither the first green nor this modelled colour can pass for the blue expected at the end,
    // so the paint has to be read from the store again.
    race.renderer->materialAt(1)->color = kModelled;
    Garage(race.store).setPaint(4, "#0000FF");
    race.show(false);
    race.show(true);

    EXPECT_EQ(race.paint(), (Color{0, 0, 1, 1}));
}

// The race copies the chosen car's template to the spawn point.
Color spawnedCarPaint(const char* storedPaint) {
    Engine engine;
    registerGameScenes(engine.scenes());
    test::linkShippedLevels(engine);
    ProgressStore store(engine);
    Garage(store).choose(2);
    CarUpgrades upgrades(store);
    upgrades.setTuning(Stat::Speed, 2, 100);
    upgrades.setTuning(Stat::Accel, 2, 20000);
    upgrades.setTuning(Stat::Steering, 2, 32);
    if (storedPaint != nullptr) {
        Garage(store).setPaint(2, storedPaint);
    }
    engine.scenes().LoadScene("LevelsScene");
    engine.step();
    engine.step();
    GameObject* car = engine.scenes().findWithTag("Player");
    // An ASSERT needs a function returning void, so a missing car is recorded here and a blank
    // colour is returned instead of following the null pointer.
    EXPECT_NE(car, nullptr);
    return car != nullptr ? car->GetComponent<MeshRenderer>()->material->color : Color{};
}

TEST(PaintRace, TheRacesCarsWearTheirStoredPaint) {
    EXPECT_EQ(spawnedCarPaint("#00FF00"), kGreen);
    EXPECT_EQ(spawnedCarPaint(nullptr), (Color{0.95f, 0.75f, 0.1f, 1})) << "as modelled";
}

}  // namespace
}  // namespace cs
