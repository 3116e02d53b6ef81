#include "engine/Scene.h"
#include "race/GamePlayController.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/RaceButtons.h"
#include "scenes/RaceScene.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

GameObject& addHiddenPanel(GameObject& canvas, std::string name, WidgetRect rect) {
    GameObject& panel = addPanel(canvas, std::move(name), rect);
    panel.GetComponent<Image>()->modal = true;
    panel.SetActive(false);
    return panel;
}

// The name beside a number, in gold.
void addLabel(GameObject& parent, std::string name, std::string line, WidgetRect rect) {
    addText(parent, std::move(name), std::move(line), rect).color = Color{1.0f, 0.82f, 0.3f, 1.0f};
}

// A total in the top bar: its name, then its number.
Text& addBarTotal(GameObject& bar, const std::string& name, const char* label, float x) {
    addLabel(bar, name + "Label", label, at(x - 95, 0, 170, 44));
    return addText(bar, name, "0", at(x + 85, 0, 200, 60));
}

void buildCompletePanel(GameObject& canvas, GamePlayController& race) {
    GameObject& panel = addHiddenPanel(canvas, "completePanel", at(0, 0, 1100, 800));
    addText(panel, "Title", "LEVEL COMPLETE", at(0, 330, 700, 80));
    race.panels.timetext = &addText(panel, "timetext", "", at(0, 240, 400, 60));
    for (int i = 0; i < 3; ++i) {
        Image& starImage =
            panel.createChild("starsprite" + std::to_string(i)).AddComponent<Image>();
        starImage.sprite = "star";
        starImage.rect = at(-160.0f + 160.0f * static_cast<float>(i), 130, 120, 120);
        starImage.gameObject().SetActive(false);
        race.payout.starsprite.emplace_back(&starImage.gameObject());
    }
    addLabel(panel, "coinsLabel", "Coins", at(-360, 20, 160, 44));
    race.payout.coinsText = &addText(panel, "coinsText", "0", at(-180, 20, 220, 60));
    addLabel(panel, "scoreLabel", "Score", at(180, 20, 160, 44));
    race.payout.scoreText = &addText(panel, "scoreText", "0", at(340, 20, 200, 60));
    GameObject& claims = panel.createChild("hideClaimButton");
    race.payout.cliamText.emplace_back(&addText(claims, "cliamText0", "", at(-220, -120, 300, 60)));
    race.payout.cliamText.emplace_back(&addText(claims, "cliamText1", "", at(220, -120, 300, 60)));
    addDispatched(claims, race, "Claim", "Claim", at(-220, -250));
    addDispatched(claims, race, "Claim*2", "Claim x2", at(220, -250));
    race.panels.hideClaimButton = &claims;
    GameObject& after = panel.createChild("onClaimActiveButtons");
    addDispatched(after, race, "Home", "Home", at(-340, -250)).back = true;
    addDispatched(after, race, "Restart", "Restart", at(0, -250));
    addDispatched(after, race, "Next", "Next", at(340, -250));
    after.SetActive(false);
    race.panels.onClaimActiveButtons = &after;
    race.panels.completePanel = &panel;
}

void buildFailAndPause(GameObject& canvas, GamePlayController& race) {
    GameObject& fail = addHiddenPanel(canvas, "failPanel", at(0, 0, 900, 600));
    addText(fail, "Title", "CRASHED", at(0, 220, 600, 80));
    addDispatched(fail, race, "Home", "Home", at(-220, -180)).back = true;
    addDispatched(fail, race, "Restart", "Restart", at(220, -180));
    // The revive offer: its button is on the fail panel; RevivePanel is the offer's banner,
    // which the race only ever hides.
    addDispatched(fail, race, "Revive", "Revive", at(0, 0));
    GameObject& revive = fail.createChild("RevivePanel");
    addText(revive, "Title", "Watch a video to carry on", at(0, 110, 700, 60));
    race.panels.failPanel = &fail;
    race.panels.RevivePanel = &revive;

    GameObject& pause = addHiddenPanel(canvas, "pausPanel", at(0, 0, 900, 600));
    addText(pause, "Title", "PAUSED", at(0, 220, 600, 80));
    addDispatched(pause, race, "Resume", "Resume", at(0, 40)).back = true;
    addDispatched(pause, race, "Restart", "Restart", at(-220, -180));
    addDispatched(pause, race, "Home", "Home", at(220, -180));
    race.panels.pausPanel = &pause;
}

void buildPrompts(GameObject& canvas, GamePlayController& race) {
    GameObject& like = addHiddenPanel(canvas, "likePanel", at(0, 0, 800, 450));
    addText(like, "Title", "Do you like the game?", at(0, 120, 700, 70));
    addDispatched(like, race, "LikeYes", "Yes", at(-200, -120));
    addDispatched(like, race, "LikeNo", "No", at(200, -120)).back = true;
    race.panels.likePanel = &like;

    GameObject& rate = addHiddenPanel(canvas, "rateusPanel", at(0, 0, 800, 450));
    addText(rate, "Title", "Rate us?", at(0, 120, 700, 70));
    addDispatched(rate, race, "Yes", "Rate", at(-200, -120));
    addDispatched(rate, race, "No", "Later", at(200, -120)).back = true;
    race.panels.rateusPanel = &rate;

    GameObject& civic = addHiddenPanel(canvas, "CivicUnlockPanel", at(0, 0, 800, 450));
    addText(civic, "Title", "Unlock the next car?", at(0, 120, 700, 70));
    addDispatched(civic, race, "CivicYes", "Yes", at(-200, -120));
    addDispatched(civic, race, "CivicNo", "No", at(200, -120)).back = true;
    race.panels.CivicUnlockPanel = &civic;
}

void buildBars(GameObject& canvas, GamePlayController& race) {
    GameObject& bar =
        addHiddenPanel(canvas, "upperBar", WidgetRect{{0.5f, 1.0f}, {0, -50}, {1920, 100}});
    race.panels.totalScorShow = &addBarTotal(bar, "totalScorShow", "Score", -500);
    race.panels.totalCoinsShow = &addBarTotal(bar, "totalCoinsShow", "Coins", 0);
    race.panels.StarText = &addBarTotal(bar, "StarText", "Stars", 500);
    // Solid: the race's own counters under it would show through.
    bar.GetComponent<Image>()->color.a = 1.0f;
    race.panels.upperBar = &bar;

    GameObject& loading = addHiddenPanel(canvas, "loading", at(0, 0, 1920, 1080));
    addRaceLoadingPanels(loading);
    race.loading = &loading;

    const char* hints[] = {"Hold the gas pedal to drive", "Pick up the nitro", "Claim your coins",
                           "Tap Next for the next level"};
    for (int i = 0; i < 4; ++i) {
        GameObject& hint =
            addHiddenPanel(canvas, "tutStates" + std::to_string(i), at(0, 250, 900, 120));
        addText(hint, "Text", hints[i], at(0, 0, 860, 80));
        race.tutStates.emplace_back(&hint);
    }
}

}  // namespace

void buildRacePanels(Scene& scene, GamePlayController& race) {
    GameObject& canvas = scene.createObject("Panels");
    buildCompletePanel(canvas, race);
    buildFailAndPause(canvas, race);
    buildPrompts(canvas, race);
    buildBars(canvas, race);
}

}  // namespace cs
