#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "race/Cameras.h"
#include "scenes/Scenes.h"
#include "support/ShippedLevels.h"

namespace cs {
namespace {

Vec3 flat(Vec3 v) {
    const float length = std::hypot(v.x, v.z);
    return length > 0.0f ? Vec3{v.x / length, 0, v.z / length} : Vec3{};
}

// A driving scene run past its level intro.
void openPastIntro(Engine& engine, const char* sceneName) {
    registerGameScenes(engine.scenes());
    test::linkShippedLevels(engine);
    engine.scenes().LoadScene(sceneName);
    for (int i = 0; i < 5 * 60; ++i) {
        engine.step();
    }
}

// In every scene with a driving camera, the rear view held on looks back along the car and
// down at the road, not up at the sky: behind the car, not the way the chase camera looks.
TEST(RearView, LooksBackFromTheCarInEveryDrivingScene) {
    for (const char* sceneName : {"LevelsScene", "ImpossibleStunts", "FreeMode"}) {
        SCOPED_TRACE(sceneName);
        Engine engine;
        openPastIntro(engine, sceneName);
        BackCameraView* view = BackCameraView::instance(engine);
        GameObject* car = engine.scenes().findWithTag("Player");
        ASSERT_NE(view, nullptr);
        ASSERT_NE(car, nullptr);
        view->isCamera = true;
        engine.step();
        const auto* camera = view->gameObject().GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->isActiveAndEnabled());

        const Vec3 looks = view->transform().forward();
        EXPECT_LT(dot(flat(looks), flat(car->transform().forward())), -0.95f)
            << "the rear view looks the way the car drives";
        EXPECT_LT(looks.y, 0.0f) << "the rear view looks up";
        EXPECT_GT(looks.y, -0.5f) << "the rear view looks at the ground under it";
    }
}

// While the nitro button is held the flame shows at the car's tail, and follows the car.
TEST(NitroFlame, ShowsBehindTheCarWhileTheNitroFires) {
    for (const char* sceneName : {"LevelsScene", "FreeMode"}) {
        SCOPED_TRACE(sceneName);
        Engine engine;
        openPastIntro(engine, sceneName);
        GameObject* nos = engine.scenes().findIncludingInactive("NOS");
        GameObject* car = engine.scenes().findWithTag("Player");
        ASSERT_NE(nos, nullptr);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(engine.scenes().find("NosPartical"), nullptr) << "a flame before the nitro";
        nos->SetActive(true);  // as a nitro pick-up shows it
        engine.step();
        EXPECT_EQ(engine.scenes().find("NosPartical"), nullptr) << "a flame before the press";
        ASSERT_TRUE(nos->GetComponent<Button>()->pointerDown());
        for (int frame = 0; frame < 30; ++frame) {
            engine.step();
            GameObject* flame = engine.scenes().find("NosPartical");
            ASSERT_NE(flame, nullptr) << "no flame while the nitro fires";
            const Vec3 fromCar = flame->transform().position() - car->transform().position();
            EXPECT_LT(dot(fromCar, car->transform().forward()), -1.5f) << "frame " << frame;
            EXPECT_LT(fromCar.length(), 3.0f) << "frame " << frame;
        }
        nos->GetComponent<Button>()->pointerUp();
        engine.step();
        EXPECT_EQ(engine.scenes().find("NosPartical"), nullptr) << "the flame outlasts the nitro";
    }
}

}  // namespace
}  // namespace cs
