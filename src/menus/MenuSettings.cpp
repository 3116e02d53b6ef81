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

}  // namespace

void MenuSettings::QualitySetting() {
    const int step = qualityStep(ProgressStore(engine_));
    for (const Ref<GameObject>& indicator : lowHigh) {
        setActive(indicator, false);
    }
    engine_.rendering().qualityLevel = kQualityLevels[static_cast<std::size_t>(step)];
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
    ProgressStore store(engine_);
    if (_musicSlider) {
        _musicSlider->SetValueWithoutNotify(Settings(store).musicVolume());
        if (AudioSource* music = splashMusic(engine_)) {
            music->volume = _musicSlider->value();
        }
    }
    if (_SoundSlider) {
        _SoundSlider->SetValueWithoutNotify(Settings(store).soundVolume());
        if (AudioSource* click = sourceOf(sound)) {
            click->volume = _SoundSlider->value();
        }
    }
}

void MenuSettings::MusicSlider() {
    if (!_musicSlider) {
        return;
    }
    Settings(engine_).setMusicVolume(_musicSlider->value());
    if (AudioSource* music = splashMusic(engine_)) {
        music->volume = _musicSlider->value();
    }
}

void MenuSettings::SoundSlider() {
    if (!_SoundSlider) {
        return;
    }
    Settings(engine_).setSoundVolume(_SoundSlider->value());
    if (AudioSource* click = sourceOf(sound)) {
        click->volume = _SoundSlider->value();
    }
}

}  // namespace cs
