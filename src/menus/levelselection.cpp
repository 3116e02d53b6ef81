#include "menus/levelselection.h"

#include "engine/Engine.h"
#include "menus/LoadingProgress.h"
#include "menus/MenuCommon.h"
#include "model/Keys.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "race/RaceServices.h"

namespace cs {

namespace {
constexpr std::string_view kImpossibleList = "LevelSelctionImpossibe";
constexpr float kHintDelay = 0.5f;
constexpr float kRaceWaitSeconds = 3.0f;
constexpr float kBarFillPerSecond = 0.2f;
constexpr int kHintStep = 5;   // the tutorial step that shows this screen's hint
constexpr int kHintShown = 6;  // the step once it is shown
}  // namespace

void levelselection::Start() {
    LevelActive = engine().scenes().activeSceneName();
    engine().app().setKeepScreenOn(true);
    writeFirstRunKeys();
    showTotals(engine(), upperlayerText);
    if (LevelActive == kImpossibleList) {
        StuntRacing();
        level_IMP();
    } else {
        GTRacing();
        level_GT();
    }
    Invoke("Tutstats", kHintDelay, [this] { Tutstats(); });
    showMenuBanners(engine());
}

void levelselection::Update() {
    // The bar fills from the screen's start, whether or not the overlay is up.
    if (loadingfill) {
        growFill(*loadingfill, kBarFillPerSecond, engine().time().deltaTime());
    }
}

void levelselection::Tutstats() {
    ProgressStore store(engine());
    if (store.ReadInt(keys::TutStates) == kHintStep) {
        showWidget(Tutstates, true);
        store.WriteInt(keys::TutStates, kHintShown);
    }
}

void levelselection::GTRacing() {
    openSet(keys::SelectedLevel, keys::ContainerPos);
    unloackLevel();
}

void levelselection::StuntRacing() {
    openSet(keys::SelectedLevel1, keys::ContainerPos1);
    unloackLevel1();
}

// The level the last race handed on becomes the set's chosen level; the strip scrolls to where
// that race left it.
void levelselection::openSet(std::string_view selectedKey, std::string_view scrollKey) {
    ProgressStore store(engine());
    store.WriteInt(selectedKey, programValues(engine()).selectedLevel);
    scrollTo(store.ReadFloat(scrollKey));
}

void levelselection::scrollTo(float offset) {
    if (!container) {
        return;
    }
    container->rect.anchoredPosition = {offset, 0};
    // The strip's transform follows its place on the canvas, so the buttons it holds move too.
    container->transform().setLocalPosition({offset, 0, 0});
}

void levelselection::levelClick(int number) {
    ProgressStore store(engine());
    if (store.ReadInt(keys::TutStates) == kHintShown) {
        showWidget(Tutstates, false);
    }
    setActive(loading, true);
    if (LevelActive == kImpossibleList) {
        store.WriteInt(keys::SelectedLevel1, number);
        Invoke("ImpossobleScene", kRaceWaitSeconds, [this] { ImpossobleScene(); });
    } else {
        store.WriteInt(keys::SelectedLevel, number);
        Invoke("SceneLaod", kRaceWaitSeconds, [this] { SceneLaod(); });
    }
}

void levelselection::SceneLaod() {
    engine().scenes().LoadScene("LevelsScene");
}

void levelselection::ImpossobleScene() {
    engine().scenes().LoadScene("ImpossibleStunts");
}

void levelselection::backBtn() {
    engine().scenes().LoadScene("Main");
}

}  // namespace cs
