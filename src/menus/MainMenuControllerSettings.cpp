// The main menu's settings (volumes, graphics quality), its button dispatch and its services.
#include <array>

#include "engine/OptionalRefs.h"
#include "menus/MainMenuController.h"
#include "menus/SplashMusic.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"
#include "services/GameServiceCalls.h"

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

void MainMenuController::QualitySetting() {
    const int step = qualityStep(ProgressStore(engine()));
    for (const Ref<GameObject>& indicator : lowHigh) {
        setActive(indicator, false);
    }
    engine().rendering().qualityLevel = kQualityLevels[static_cast<std::size_t>(step)];
    if (step < static_cast<int>(lowHigh.size())) {
        setActive(lowHigh[static_cast<std::size_t>(step)], true);
    }
}

// Raises the step (quality) or lowers it (quality1); at either end only the store is written.
void MainMenuController::quality() {
    ProgressStore store(engine());
    const int step = qualityStep(store);
    const int raised = step + 1 < static_cast<int>(kQualityLevels.size()) ? step + 1 : step;
    Settings(store).setQuality(raised);
    if (raised != step) {
        QualitySetting();
    }
}

void MainMenuController::quality1() {
    ProgressStore store(engine());
    const int step = qualityStep(store);
    const int lowered = step > 0 ? step - 1 : step;
    Settings(store).setQuality(lowered);
    if (lowered != step) {
        QualitySetting();
    }
}

void MainMenuController::Sounds() {
    ProgressStore store(engine());
    if (_musicSlider) {
        _musicSlider->SetValueWithoutNotify(Settings(store).musicVolume());
        if (AudioSource* music = persistentMusic()) {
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

void MainMenuController::MusicSlider() {
    if (!_musicSlider) {
        return;
    }
    Settings(engine()).setMusicVolume(_musicSlider->value());
    if (AudioSource* music = persistentMusic()) {
        music->volume = _musicSlider->value();
    }
}

void MainMenuController::SoundSlider() {
    if (!_SoundSlider) {
        return;
    }
    Settings(engine()).setSoundVolume(_SoundSlider->value());
    if (AudioSource* click = sourceOf(sound)) {
        click->volume = _SoundSlider->value();
    }
}

AudioSource* MainMenuController::persistentMusic() const {
    return splashMusic(engine());
}

void MainMenuController::btnClickSound() {
    if (AudioSource* click = sourceOf(sound)) {
        click->mute = false;
        click->Play();
    }
}

void MainMenuController::Achievement() {
    withGames(engine(), [](GPGManager& games) {
        games.Signin();
        games.ShowAchievement();
    });
}

void MainMenuController::LeaderBoard() {
    withGames(engine(), [](GPGManager& games) {
        games.Signin();
        games.ShowLeaderboard();
    });
}

void MainMenuController::ButtonClick(const GameObject& button) {
    const std::string& name = button.name();
    if (name == "Play") {
        play();
    } else if (name == "Upgrade") {
        openUpgradeView();
    } else if (name == "UpgradeExit") {
        exitUpgradeView(true);
    } else if (name == "ExitUpgradePanel") {
        exitUpgradeView(false);
    } else if (name == "Setting" || name == "Exit") {
        btnClickSound();
        setActive(name == "Setting" ? _settingPanel : _exitPanel, true);
    } else if (name == "SettingExit") {
        setActive(_settingPanel, false);
        btnClickSound();
    } else if (name == "No") {
        btnClickSound();
        setActive(_exitPanel, false);
    } else if (name == "Yes") {
        engine().app().Quit();
    } else if (name == "FreeCoins" || name == "Back") {
        setActive(freeCoinsPanel, name == "FreeCoins");
    }
}

}  // namespace cs
