// Gift boxes are free drive's: a "Gift" contact slows free drive for its reward, while in a race
// the same contact changes nothing, whatever the level holds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "model/CarUpgrades.h"
#include "model/ProgressStore.h"
#include "race/playercontroller.h"
#include "scenes/Scenes.h"
#include "support/ShippedLevels.h"

namespace cs {
namespace {

struct GiftCase {
    const char* scene;
    float timeScaleAfterContact;
};

void PrintTo(const GiftCase& c, std::ostream* out) {
    *out << c.scene;
}

class GiftContactTest : public ::testing::TestWithParam<GiftCase> {
  protected:
    // The scene with car 0 tuned, a second into the run.
    void open(const char* scene) {
        registerGameScenes(engine_.scenes());
        test::linkShippedLevels(engine_);
        CarUpgrades upgrades{ProgressStore(engine_)};
        upgrades.setTuning(Stat::Speed, 0, 100);
        upgrades.setTuning(Stat::Accel, 0, 20000);
        upgrades.setTuning(Stat::Steering, 0, 32);
        engine_.scenes().LoadScene(scene);
        frames(60);
    }
    // The player's car meets a gift box placed in the running scene.
    void touchGift() {
        GameObject* car = engine_.scenes().findWithTag("Player");
        ASSERT_NE(car, nullptr);
        auto* contacts = car->GetComponentInChildren<playercontroller>(true);
        ASSERT_NE(contacts, nullptr);
        GameObject& box = engine_.scenes().activeScene()->createObject("GiftBox");
        box.setTag("Gift");
        auto& trigger = box.AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        contacts->OnTriggerEnter(trigger);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.step();
        }
    }

    Engine engine_;
};

TEST_P(GiftContactTest, OnlyFreeDriveSlowsForAGift) {
    open(GetParam().scene);
    ASSERT_FLOAT_EQ(engine_.time().timeScale(), 1.0f);
    touchGift();
    EXPECT_FLOAT_EQ(engine_.time().timeScale(), GetParam().timeScaleAfterContact);
    frames(30);
    EXPECT_FLOAT_EQ(engine_.time().timeScale(), GetParam().timeScaleAfterContact);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GiftContactTest,
                         ::testing::Values(GiftCase{"LevelsScene", 1.0f},
                                           GiftCase{"ImpossibleStunts", 1.0f},
                                           GiftCase{"FreeMode", 0.3f}),
                         [](const ::testing::TestParamInfo<GiftCase>& scene) {
                             return std::string(scene.param.scene);
                         });

}  // namespace
}  // namespace cs
