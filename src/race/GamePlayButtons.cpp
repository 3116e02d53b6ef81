// The race controller's button dispatcher and the buttons of the claim, the revive and "Next".
#include <array>
#include <optional>
#include <utility>

#include "ads/AdCalls.h"
#include "model/ProgramValues.h"
#include "model/Tutorial.h"
#include "race/CarRecovery.h"
#include "race/GamePlayController.h"
#include "race/LevelAdvance.h"
#include "race/WatchReplay.h"

namespace cs {

namespace {

// The reward type set for the doubling and the revive alike; grantPendingReward later tells the
// two apart by what reward_ has pending.
constexpr int kDoublingReward = 5;

std::optional<SteeringMode> steeringModeOf(std::string_view button) {
    if (button == "LRbtn") {
        return SteeringMode::Buttons;
    }
    if (button == "Tilday") {
        return SteeringMode::Tilt;
    }
    if (button == "Steering") {
        return SteeringMode::Wheel;
    }
    return std::nullopt;
}

}  // namespace

// Tries the button's name as an action, then as a steering mode, and hands whatever is left to the
// panels as the answer to a prompt. A misspelt name therefore raises no error here; it ends in
// answerPrompt.
void GamePlayController::PanelButtonClick(const GameObject& button) {
    const std::string& name = button.name();
    if (const Action action = actionOf(name)) {
        (this->*action)();
    } else if (const std::optional<SteeringMode> mode = steeringModeOf(name)) {
        steering.select(engine(), *mode);
    } else {
        panels.answerPrompt(engine(), name);
    }
}

// Names must match the scene's objects to the letter, as "Paus" and "Claim*2" show. The size 11 is
// part of the array's type, so another row needs it raised. Null stands for no action and sends
// PanelButtonClick on to the steering modes.
GamePlayController::Action GamePlayController::actionOf(std::string_view button) {
    static constexpr std::array<std::pair<std::string_view, Action>, 11> kActions{{
        {"Paus", &GamePlayController::pause},
        {"Reset", &GamePlayController::resetCar},
        {"Resume", &GamePlayController::resume},
        {"Restart", &GamePlayController::restart},
        {"Home", &GamePlayController::home},
        {"Claim", &GamePlayController::claim},
        {"Claim*2", &GamePlayController::claimTwice},
        {"Revive", &GamePlayController::revive},
        {"Next", &GamePlayController::next},
        {"CivicYes", &GamePlayController::acceptCivicOffer},
        {"WatchReplay", &GamePlayController::watchReplay},
    }};
    for (const auto& [name, action] : kActions) {
        if (name == button) {
            return action;
        }
    }
    return nullptr;
}

// A claim that reward_ refuses stops here, before anything is scheduled. Otherwise HideCliamPanel
// sets off the completion step, which does the paying. In the tutorial the time scale goes back to
// 1, since ShowClaimPanel had slowed it to 0.3.
void GamePlayController::claim() {
    if (!reward_.claim(finished())) {
        return;
    }
    HideCliamPanel();
    Tutorial tutorial(engine());
    if (tutorial.at(TutorialStep::ClaimPayout)) {
        setTutorialHint(2, false);
        tutorial.enter(TutorialStep::PressNext);
        engine().time().setTimeScale(1);
    }
}

// Pays nothing yet: it records the request, and the doubling comes through grantPendingReward and
// Claim2. The reward type is written before the adverts are asked for, so it is in place when they
// run.
void GamePlayController::claimTwice() {
    engine().time().setTimeScale(1);
    RewardManager::RewardType(engine()) = kDoublingReward;
    withAds(engine(), [](AdManager& ads) { ads.ShowSequence(4); });
    reward_.askDoubling(finished());
}

void GamePlayController::revive() {
    engine().time().setTimeScale(1);
    RewardManager::RewardType(engine()) = kDoublingReward;
    // The advert depends on reward_ accepting the request; the time scale, which FailDelay had set
    // to 0, is back at 1 in either case.
    if (reward_.askRevive()) {
        withAds(engine(), [](AdManager& ads) { ads.ShowSequence(4); });
    }
}

void GamePlayController::resetCar() {
    if (GameObject* car = engine().scenes().findWithTag("Player")) {
        if (auto* recovery = car->GetComponent<CarRecovery>()) {
            // Calls driverRequest and not request, so that the press is counted. Without a tagged
            // car, or a CarRecovery on it, the button does nothing.
            recovery->driverRequest();
        }
    }
}

void GamePlayController::next() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    engine().time().setTimeScale(1);
    Tutorial tutorial(engine());
    // The step moves on only from PressNext, so "Next" in later races leaves the tutorial alone.
    if (tutorial.at(TutorialStep::PressNext)) {
        setTutorialHint(3, true);
        tutorial.enter(TutorialStep::OpenUpgrades);
    }
    panels.hideUpperBar();
    advanceSelectedLevel(engine(), levelSet());
    loadAfterNext(engine(), levelSet());
    engine().audio().setPaused(false);
}

// The host plays the run again over the race, which waits on its complete panel.
void GamePlayController::watchReplay() {
    btnClickSound();
    if (!requestWatchReplay(engine())) {
        engine().log("replay: this run was not recorded, so it cannot be watched again");
    }
}

// Advances the selected level as next does, but goes straight to "Main" instead of leaving the
// choice of scene to loadAfterNext.
void GamePlayController::acceptCivicOffer() {
    chooseLoadingPanel(engine(), LoadingPanel::Menu);
    advanceSelectedLevel(engine(), levelSet());
    engine().scenes().LoadScene("Main");
}

}  // namespace cs
