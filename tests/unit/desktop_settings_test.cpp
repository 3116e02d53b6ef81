// The desktop's settings in the save: their first values, a stored value the game does not know,
// and driving keys that never drive two controls at once.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "model/DesktopSettings.h"

namespace cs {
namespace {

class DesktopSettingsTest : public ::testing::Test {
  protected:
    Engine engine;
    DesktopSettings settings{engine};
    PreferenceStore& save = engine.preferences();
};

TEST_F(DesktopSettingsTest, FirstValuesAndValuesOutOfRange) {
    EXPECT_EQ(settings.touchControls(), TouchControlsMode::Automatic);
    EXPECT_FALSE(settings.fullScreen());
    EXPECT_TRUE(settings.vsync());
    for (const DrivingKeyRow& row : drivingKeyRows()) {
        EXPECT_EQ(settings.drivingKey(row.action), row.defaultName) << row.label;
    }
    EXPECT_FALSE(save.has("TouchControls"));  // reading writes nothing

    for (const int stored : {-1, 3, 99}) {
        save.setInt("TouchControls", stored);
        EXPECT_EQ(settings.touchControls(), TouchControlsMode::Automatic) << stored;
    }
    settings.setTouchControls(TouchControlsMode::Never);
    EXPECT_EQ(save.getInt("TouchControls"), 2);
    settings.setVSync(false);
    EXPECT_FALSE(settings.vsync());
    EXPECT_EQ(save.getInt("VSync"), 0);
}

TEST_F(DesktopSettingsTest, AKeyTakenFromAnotherControlSwapsTheTwo) {
    settings.setDrivingKey(DrivingAction::Gas, "W");
    EXPECT_EQ(settings.drivingKey(DrivingAction::Gas), "W");
    // Space belongs to the nitro: the nitro takes the gas's W.
    settings.setDrivingKey(DrivingAction::Gas, "Space");
    EXPECT_EQ(settings.drivingKey(DrivingAction::Gas), "Space");
    EXPECT_EQ(settings.drivingKey(DrivingAction::Nitro), "W");
    // Its own key again changes nothing and writes nothing.
    const std::size_t keys = save.all().size();
    settings.setDrivingKey(DrivingAction::Gas, "Space");
    EXPECT_EQ(save.all().size(), keys);
    EXPECT_EQ(settings.drivingKey(DrivingAction::Nitro), "W");

    settings.resetDrivingKeys();
    EXPECT_EQ(settings.drivingKey(DrivingAction::Gas), "Up");
    EXPECT_EQ(settings.drivingKey(DrivingAction::Nitro), "Space");
    EXPECT_FALSE(save.has("KeyBrake"));  // never chosen: not written by the reset
}

}  // namespace
}  // namespace cs
