#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

class Engine;
class Review;

// The panels over a race: pause, crash with its revive offer, level complete, the like and
// rate prompts and the car offer; the top bar of the stored totals; the buttons' click sound.
class RacePanels {
  public:
    // Set in the scene.
    Ref<GameObject> completePanel;
    Ref<GameObject> hideClaimButton;       // the claim buttons with their payouts
    Ref<GameObject> onClaimActiveButtons;  // "Next", "Home" and "Restart" after a claim
    Ref<GameObject> watchReplay;           // among them, shown when the run was recorded
    Ref<Text> timetext;                    // the finish time
    Ref<GameObject> failPanel, RevivePanel, pausPanel;
    Ref<GameObject> likePanel, rateusPanel, CivicUnlockPanel;
    Ref<GameObject> upperBar;
    Ref<Text> totalScorShow, totalCoinsShow, StarText;
    Ref<GameObject> soundPlay;  // its audio source plays the click

    // Plays the click while sound is on.
    void btnClickSound(Engine& engine) const;
    // Shows the top bar with the stored totals of score, coins and stars.
    void upperBarEnabler(Engine& engine) const;
    void hideUpperBar() const;

    void showPause(Engine& engine) const;
    void closePause() const;
    void showFail(Engine& engine) const;
    // A revive was granted: back to driving.
    void closeFail() const;
    void hideReviveOffer() const;
    void showComplete(float raceSeconds) const;
    // After a claim: the next-step buttons, with the like prompt, the review and the car offer
    // where they are due.
    void showNextSteps(Engine& engine, Review* review) const;
    // The like and rate prompts' buttons and the car offer's "CivicNo"; other names do nothing.
    void answerPrompt(Engine& engine, std::string_view button) const;
};

}  // namespace cs
