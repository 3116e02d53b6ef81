/*
 * Checks how the settings menu carries values between the stored settings, the renderer's quality
 * level, the audio source and the widgets. The fixture wires three quality markers and a click
 * sound into a MenuSettings. Tests then call its button and slider handlers directly and read the
 * outcome from Settings, engine.rendering(), the markers and the source. Quality steps 0, 1 and 2
 * stand for renderer levels 1, 3 and 5.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "menu_parts.h"
#include "menus/MenuSettings.h"
#include "model/Settings.h"

namespace cs {
namespace {

class MenuSettingsTest : public MenuPartsTest {
  protected:
    MenuSettingsTest() : settings(engine) {
        settings.lowHigh = objects("lowHigh", 3);
        GameObject& click = object("sound");
        source = &click.AddComponent<AudioSource>();
        settings.sound = &click;
    }
    // Index of the active marker, or -1 when none is active. A second active marker fails the
    // test, since the menu must show one step at a time.
    int shownStep() const {
        int shown = -1;
        for (std::size_t i = 0; i < settings.lowHigh.size(); ++i) {
            if (settings.lowHigh[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two quality steps shown";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    MenuSettings settings;
    AudioSource* source = nullptr;
};

TEST_F(MenuSettingsTest, LoweringGoesTwoOneZeroAndStaysAtZero) {
    Settings(engine).setQuality(2);
    settings.QualitySetting();
    EXPECT_EQ(engine.rendering().qualityLevel, 5);
    EXPECT_EQ(shownStep(), 2);

    settings.quality1();
    EXPECT_EQ(engine.rendering().qualityLevel, 3);
    EXPECT_EQ(shownStep(), 1);
    settings.quality1();
    EXPECT_EQ(engine.rendering().qualityLevel, 1);
    EXPECT_EQ(shownStep(), 0);
    // Already at step 0, so another lowering must keep 0 stored rather than go on to -1.
    settings.quality1();
    EXPECT_EQ(Settings(engine).quality(), 0);
    EXPECT_EQ(engine.rendering().qualityLevel, 1);
    EXPECT_EQ(shownStep(), 0);
}

// Before the player has a setting the renderer's first-run level is drawn at, and nothing is
// stored; once one is stored, it wins.
TEST_F(MenuSettingsTest, TheFirstRunLevelHoldsUntilAStepIsStored) {
    struct Case {
        int firstRunLevel;
        int step;
    };
    // Levels 1, 3 and 5 match a step exactly; 4 lies between two and goes down to step 1, and 0,
    // below the lowest, goes to step 0.
    for (const Case& c : {Case{1, 0}, Case{3, 1}, Case{5, 2}, Case{4, 1}, Case{0, 0}}) {
        engine.rendering().firstRunQualityLevel = c.firstRunLevel;
        EXPECT_EQ(firstRunQualityStep(engine), c.step) << "level " << c.firstRunLevel;
    }
    engine.rendering().firstRunQualityLevel = 1;
    applyQualitySetting(engine);
    EXPECT_EQ(engine.rendering().qualityLevel, 1);
    EXPECT_FALSE(Settings(engine).hasQuality());
    Settings(engine).setQuality(2);
    applyQualitySetting(engine);
    EXPECT_EQ(engine.rendering().qualityLevel, 5);
}

TEST_F(MenuSettingsTest, RaisingAtTheTopStoresTwoAndChangesNothingElse) {
    Settings(engine).setQuality(2);
    // Level 4 reveals unwanted work: applying step 2 again would turn it into 5, and redrawing the
    // markers would make shownStep() return 2 instead of -1.
    engine.rendering().qualityLevel = 4;  // not one of the steps' levels
    settings.quality();
    EXPECT_EQ(Settings(engine).quality(), 2);
    EXPECT_EQ(engine.rendering().qualityLevel, 4);
    EXPECT_EQ(shownStep(), -1);
}

TEST_F(MenuSettingsTest, TheEffectsSliderSetsTheClickVolume) {
    Slider& effects = object("_SoundSlider").AddComponent<Slider>();
    settings._SoundSlider = &effects;
    effects.SetValueWithoutNotify(0.25f);
    settings.SoundSlider();
    EXPECT_FLOAT_EQ(Settings(engine).soundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(source->volume, 0.25f);

    // The other direction: Sounds() brings the stored volume into both the slider and the source.
    Settings(engine).setSoundVolume(0.75f);
    settings.Sounds();
    EXPECT_FLOAT_EQ(effects.value(), 0.75f);
    EXPECT_FLOAT_EQ(source->volume, 0.75f);
}

TEST_F(MenuSettingsTest, TheClickUnmutesItsSource) {
    source->mute = true;
    settings.btnClickSound();
    EXPECT_FALSE(source->mute);
    EXPECT_EQ(source->playCount(), 1u);
}

}  // namespace
}  // namespace cs
