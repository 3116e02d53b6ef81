#include "menus/levelselection.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "menus/LoadingProgress.h"
#include "menus/MenuCommon.h"
#include "model/LevelProgress.h"
#include "model/ProgramValues.h"
#include "model/ProgressStore.h"
#include "model/Tutorial.h"

namespace cs {

namespace {
constexpr std::string_view kImpossibleList = "LevelSelctionImpossibe";
constexpr float kHintDelay = 0.5f;
constexpr float kRaceWaitSeconds = 3.0f;
constexpr float kBarFillPerSecond = 0.2f;
constexpr TutorialStep kHintStep = TutorialStep::PickMode;    // the step that shows the hint
constexpr TutorialStep kHintShown = TutorialStep::PickLevel;  // the step once it is shown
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
    if (Tutorial(store).at(kHintStep)) {
        showWidget(Tutstates, true);
        Tutorial(store).enter(kHintShown);
    }
}

void levelselection::GTRacing() {
    openSet(LevelSet::Gt);
    unloackLevel();
}

void levelselection::StuntRacing() {
    openSet(LevelSet::Impossible);
    unloackLevel1();
}

// The level the last race handed on becomes the set's chosen level; the strip scrolls to where
// that race left it.
void levelselection::openSet(LevelSet set) {
    LevelProgress progress(engine(), set);
    progress.select(programValues(engine()).selectedLevel);
    scrollTo(progress.listPosition());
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
    if (Tutorial(store).at(kHintShown)) {
        showWidget(Tutstates, false);
    }
    setActive(loading, true);
    if (LevelActive == kImpossibleList) {
        LevelProgress(store, LevelSet::Impossible).select(number);
        Invoke("ImpossobleScene", kRaceWaitSeconds, [this] { ImpossobleScene(); });
    } else {
        LevelProgress(store, LevelSet::Gt).select(number);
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

void levelselection::recordsBtn() {
    engine().scenes().LoadScene("Records");
}

}  // namespace cs
