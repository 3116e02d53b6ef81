// Free drive's HUD and pause-panel buttons and its steering modes.
#include "ads/AdCalls.h"
#include "engine/OptionalRefs.h"
#include "model/ProgressStore.h"
#include "model/Settings.h"
#include "race/freeModeController.h"
#include "vehicle/VehicleController.h"

namespace cs {

void freeModeController::ButtonClick(const GameObject& button) {
    const std::string& name = button.name();
    if (name == "Paus") {
        pause();
    } else if (name == "Resume") {
        resume();
    } else if (name == "Restart") {
        // The time scale stays as the pause left it until the new scene's start.
        engine().audio().setPaused(false);
        engine().scenes().LoadScene("FreeMode");
    } else if (name == "Home") {
        home();
    } else if (name == "Tilday") {
        setSteeringMode(1);
    } else if (name == "LRbtn") {
        setSteeringMode(0);
    }
}

void freeModeController::pause() {
    engine().time().setTimeScale(0);
    engine().audio().setPaused(true);
    setActive(pausPanel, true);
    if (!adsEnabled()) {
        return;
    }
    withAds(engine(), [](AdManager& ads) {
        ads.HideBanner();
        ads.HideAdmobBannerRectangle();
        ads.ShowSequence(2);
        if (ads.ShowAdsForTimeCheck()) {
            ads.ShowBanner02();
        }
    });
}

void freeModeController::resume() {
    engine().time().setTimeScale(1);
    if (adsEnabled() && adsTimeCheck(engine())) {
        withAds(engine(), [](AdManager& ads) {
            ads.ShowBanner();
            ads.HideBanner02();
        });
    }
    engine().audio().setPaused(false);
    setActive(pausPanel, false);
}

void freeModeController::home() {
    engine().audio().setPaused(false);
    engine().scenes().LoadScene("Main");
    if (adsEnabled()) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(3); });
    }
}

void freeModeController::applySteering(bool tilt, bool wheel) {
    auto& settings = engine().global<VehicleInputSettings>();
    settings.useAccelerometer = tilt;
    settings.useSteeringWheel = wheel;
}

void freeModeController::setSteeringMode(int mode) {
    Settings(engine()).setSteeringMode(mode);
    const bool tilt = mode == 1;
    setActive(tildaybtn, !tilt);
    if (tilt) {
        setActive(steeringbtn, false);
    }
    setActive(LRbtn, tilt);
    applySteering(tilt, false);
}

void freeModeController::carControl() {
    const int stored = Settings(engine()).steeringMode();
    if (stored == 0) {
        setActive(tildaybtn, true);
        setActive(LRbtn, false);
        applySteering(false, false);
    } else if (stored == 1 || stored == 2) {
        setActive(tildaybtn, false);
        if (stored == 2) {
            setActive(steeringbtn, false);
        }
        setActive(LRbtn, true);
        applySteering(true, false);
        if (stored == 1) {
            engine().audio().setPaused(false);
        }
    }
}

}  // namespace cs
