/*
 * Runs the mode screen: it shows the totals and banners, gives a tutorial hint after a short
 * delay, and leaves for another scene. A level-set button raises the loading overlay and loads its
 * scene through a coroutine after a wait, while free mode and the way back load at once. The
 * tutorial step in the save links the hint's showing to its hiding.
 */
#include "menus/modeselection.h"

#include "ads/AdCalls.h"
#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "menus/LoadingProgress.h"
#include "menus/MenuCommon.h"
#include "model/ProgressStore.h"
#include "model/Tutorial.h"

namespace cs {

namespace {
constexpr float kHintDelay = 0.5f;
constexpr float kListWaitSeconds = 4.0f;
constexpr float kBarFillPerSecond = 0.2f;
constexpr int kFreeModePosition = 4;
constexpr TutorialStep kHintStep = TutorialStep::PickCar;    // the step that shows the hint
constexpr TutorialStep kHintShown = TutorialStep::PickMode;  // the step once it is shown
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
    if (Tutorial(store).at(kHintStep)) {
        showWidget(Tutstates, true);
        // Moving the step on here is what lets SceneLoad know the hint is up and has to be hidden.
        Tutorial(store).enter(kHintShown);
    }
}

void modeselection::SceneLoad(std::string sceneStatus) {
    const Tutorial tutorial(engine());
    if (tutorial.at(kHintShown)) {
        showWidget(Tutstates, false);
    }
    // A player still in the tutorial gets no interstitial.
    if (adsEnabled(engine()) && tutorial.finished()) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(kScreenChangeInterstitial); });
    }
    setActive(loading, true);
    StartCoroutine(loadAfterWait(std::move(sceneStatus)));
}

// The name is taken by value so that the coroutine keeps its own copy across the wait, after
// SceneLoad has returned. The wait counts real time, so a changed time scale does not stretch it.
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
