#include "menus/modeselection.h"

#include "engine/Engine.h"
#include "menus/LoadingProgress.h"
#include "menus/MenuCommon.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"
#include "race/RaceServices.h"

namespace cs {

namespace {
constexpr float kHintDelay = 0.5f;
constexpr float kListWaitSeconds = 4.0f;
constexpr float kBarFillPerSecond = 0.2f;
constexpr int kFreeModePosition = 4;
constexpr int kHintStep = 4;   // the tutorial step that shows this screen's hint
constexpr int kHintShown = 5;  // the step once it is shown
constexpr int kTutorialOver = 15;
constexpr int kScreenChangeInterstitial = 1;
}  // namespace

void modeselection::Start() {
    engine().app().setKeepScreenOn(true);
    showTotals(engine(), upperlayerText);
    Invoke("Tutstats", kHintDelay, [this] { Tutstats(); });
    showMenuBanners(engine());
}

void modeselection::Update() {
    // The bar fills from the screen's start, whether or not the overlay is up.
    if (loadingfill) {
        growFill(*loadingfill, kBarFillPerSecond, engine().time().deltaTime());
    }
}

void modeselection::Tutstats() {
    ProgressStore store(engine());
    if (store.ReadInt(keys::TutStates) == kHintStep) {
        showWidget(Tutstates, true);
        store.WriteInt(keys::TutStates, kHintShown);
    }
}

void modeselection::SceneLoad(std::string sceneStatus) {
    const int step = ProgressStore(engine()).ReadInt(keys::TutStates);
    if (step == kHintShown) {
        showWidget(Tutstates, false);
    }
    if (adsEnabled(engine()) && step > kTutorialOver) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(kScreenChangeInterstitial); });
    }
    setActive(loading, true);
    StartCoroutine(loadAfterWait(std::move(sceneStatus)));
}

Routine modeselection::loadAfterWait(std::string sceneStatus) {
    co_await WaitForSecondsRealtime{kListWaitSeconds};
    engine().scenes().LoadScene(sceneStatus);
}

void modeselection::FreeMode() {
    setActive(loading, true);
    engine().scenes().LoadScene(kFreeModePosition);
}

void modeselection::back() {
    engine().scenes().LoadScene("Main");
}

}  // namespace cs
