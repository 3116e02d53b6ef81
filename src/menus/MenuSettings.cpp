/*
 * Carries the player's graphics quality and two volumes between the stored settings, the dialog's
 * widgets and the engine. The quality buttons write the store first, and QualitySetting then reads
 * it back to set the renderer and light an indicator, so the store alone decides the step. Volumes
 * run from store to slider to audio source when the dialog is set up, and from slider to store and
 * source when a slider handler runs.
 */
#include "menus/MenuSettings.h"

#include <array>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "menus/SplashMusic.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"

namespace cs {

namespace {

// The platform quality level of each stored quality step.
constexpr std::array<int, 3> kQualityLevels{1, 3, 5};

// The stored step; one outside 0 to 2 counts as the middle step.
int qualityStep(const ProgressStore& store) {
    const int step = Settings(store).quality();
    return step >= 0 && step < static_cast<int>(kQualityLevels.size()) ? step : 1;
}

AudioSource* sourceOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<AudioSource>() : nullptr;
}

// The source plays at the slider's volume; a source that is gone is skipped.
void follow(AudioSource* source, const Slider& slider) {
    if (source != nullptr) {
        source->volume = slider.value();
    }
}

}  // namespace

// Takes the last step whose level does not exceed the wanted one, which relies on the table
// ascending. A wanted level of 4 passes 1 and 3 but not 5 and gives step 1; a level below 1 passes
// none and leaves step 0.
int firstRunQualityStep(Engine& engine) {
    const int wanted = engine.rendering().firstRunQualityLevel;
    int step = 0;
    for (std::size_t i = 0; i < kQualityLevels.size(); ++i) {
        if (kQualityLevels[i] <= wanted) {
            step = static_cast<int>(i);
        }
    }
    return step;
}

void applyQualitySetting(Engine& engine) {
    const ProgressStore store(engine);
    // Asks whether a step is stored before reading one, because qualityStep cannot tell a missing
    // step from a chosen one.
    const int step =
        Settings(store).hasQuality() ? qualityStep(store) : firstRunQualityStep(engine);
    engine.rendering().qualityLevel = kQualityLevels[static_cast<std::size_t>(step)];
}

void MenuSettings::QualitySetting() {
    const int step = qualityStep(ProgressStore(engine_));
    // Clears every indicator first, since the one lit before is not remembered.
    for (const Ref<GameObject>& indicator : lowHigh) {
        setActive(indicator, false);
    }
    engine_.rendering().qualityLevel = kQualityLevels[static_cast<std::size_t>(step)];
    // With fewer than three indicators in the scene, a high step still sets the renderer but
    // lights nothing.
    if (step < static_cast<int>(lowHigh.size())) {
        setActive(lowHigh[static_cast<std::size_t>(step)], true);
    }
}

// Raises the step (quality) or lowers it (quality1); at either end only the store is written.
void MenuSettings::quality() {
    ProgressStore store(engine_);
    const int step = qualityStep(store);
    const int raised = step + 1 < static_cast<int>(kQualityLevels.size()) ? step + 1 : step;
    Settings(store).setQuality(raised);
    if (raised != step) {
        // QualitySetting opens its own store, so the new step has to be written before this call.
        QualitySetting();
    }
}

void MenuSettings::quality1() {
    ProgressStore store(engine_);
    const int step = qualityStep(store);
    const int lowered = step > 0 ? step - 1 : step;
    Settings(store).setQuality(lowered);
    if (lowered != step) {
        QualitySetting();
    }
}

void MenuSettings::Sounds() {
    const Settings stored(engine_);
    if (_musicSlider) {
        // Sets the slider without raising its change event, so loading a stored volume does not
        // count as the player moving it.
        _musicSlider->SetValueWithoutNotify(stored.musicVolume());
        follow(splashMusic(engine_), *_musicSlider);
    }
    if (_SoundSlider) {
        _SoundSlider->SetValueWithoutNotify(stored.soundVolume());
        follow(sourceOf(sound), *_SoundSlider);
    }
}

void MenuSettings::MusicSlider() {
    if (_musicSlider) {
        Settings(engine_).setMusicVolume(_musicSlider->value());
        follow(splashMusic(engine_), *_musicSlider);
    }
}

void MenuSettings::SoundSlider() {
    if (_SoundSlider) {
        Settings(engine_).setSoundVolume(_SoundSlider->value());
        follow(sourceOf(sound), *_SoundSlider);
    }
}

}  // namespace cs
