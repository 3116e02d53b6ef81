/*
 * Runs a splash whose bar and scene change are both timed and independent of each other: Update
 * grows the fill each frame, while a coroutine opens the next scene after a fixed wait.
 */
#include "menus/SplashScript.h"

#include "engine/OptionalRefs.h"
#include "menus/LoadingProgress.h"
#include "menus/MenuCommon.h"
#include "menus/SplashMusic.h"

namespace cs {

namespace {
constexpr float kMainAfterSeconds = 6.0f;
// Over the 6 second wait this rate adds up to 0.6, so the scene change does not depend on a full
// bar.
constexpr float kFillPerSecond = 0.1f;
}  // namespace

void SplashScript::Start() {
    StartCoroutine(LoadOrbisRelay());
    engine().app().setKeepScreenOn(true);
    engine().global<SplashScriptStatics>().instance = this;
    if (music) {
        music = &keepSplashMusic(*music);
    }
    engine().log("Application Path= " + engine().app().persistentDataPath().string());
    showLoadingBanners(engine());
}

void SplashScript::Update() {
    // Without a bar there is no fill to report, so the percentage text is left as it is too.
    if (!slider) {
        return;
    }
    growFill(*slider, kFillPerSecond, engine().time().deltaTime());
    setText(ProgressText, progressPercent(slider->fillAmount()));
}

Routine SplashScript::LoadOrbisRelay() {
    co_await WaitForSecondsRealtime{kMainAfterSeconds};
    engine().scenes().LoadSceneAsync("Main");
}

}  // namespace cs
