// Free drive's HUD and pause-panel buttons.
#include "engine/OptionalRefs.h"
#include "race/DriveAdverts.h"
#include "race/freeModeController.h"

namespace cs {

// Routes a click by the button object's name, so a button renamed in the scene loses its action;
// an unknown name does nothing.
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
        steering.select(engine(), SteeringMode::Tilt);
    } else if (name == "LRbtn") {
        steering.select(engine(), SteeringMode::Buttons);
    }
}

void freeModeController::pause() {
    engine().time().setTimeScale(0);
    engine().audio().setPaused(true);
    setActive(pausPanel, true);
    showPanelAdverts(engine(), true);
}

void freeModeController::resume() {
    // Sets full speed whatever the scale was before the pause, so a pause during the gift's slow
    // motion ends that too.
    engine().time().setTimeScale(1);
    showResumeBanners(engine());
    engine().audio().setPaused(false);
    setActive(pausPanel, false);
}

// Audio must be unpaused here because `pause` stopped it for the whole engine; the time scale
// stays as the pause left it.
void freeModeController::home() {
    engine().audio().setPaused(false);
    engine().scenes().LoadScene("Main");
    showHomeAdvert(engine());
}

}  // namespace cs
