/*
 * Builds the race's panels on a canvas of their own: level complete, fail, pause, the prompts, the
 * top bar, loading and the tutorial hints. Panels start hidden, and their objects and texts are
 * stored in the race controller, which shows and fills them. Buttons go through the controller's
 * dispatcher by object name, so the same name on two panels asks for the same action. The order in
 * which the parts are built matters for both stacking and hint numbers.
 */
#include "engine/Scene.h"
#include "race/GamePlayController.h"
#include "race/HintTimeout.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/RaceButtons.h"
#include "scenes/RaceScene.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

GameObject& addHiddenPanel(GameObject& canvas, std::string name, WidgetRect rect) {
    GameObject& panel = addPanel(canvas, std::move(name), rect);
    panel.SetActive(false);
    return panel;
}

// The race's panels stop the race's HUD under them from being pressed (the pause button).
GameObject& addHiddenDialog(GameObject& canvas, std::string name, WidgetRect rect) {
    GameObject& panel = addHiddenPanel(canvas, std::move(name), rect);
    panel.GetComponent<Image>()->modal = true;
    return panel;
}

// The name beside a number, in gold.
void addLabel(GameObject& parent, std::string name, std::string line, WidgetRect rect) {
    addText(parent, std::move(name), std::move(line), rect).color = Color{1.0f, 0.82f, 0.3f, 1.0f};
}

// A total in the top bar: its name, then its number.
Text& addBarTotal(GameObject& bar, const std::string& name, const char* label, float x) {
    // The name and number sit either side of x: for x = -500 the label is centred at -595 and the
    // number at -415.
    addLabel(bar, name + "Label", label, at(x - 95, 0, 170, 44));
    return addText(bar, name, "0", at(x + 85, 0, 200, 60));
}

// The panel has two stages in the same place: the claim buttons first, then the buttons for
// leaving the level. Each stage is a child object of its own, so the controller can swap them with
// one call each.
void buildCompletePanel(GameObject& canvas, GamePlayController& race) {
    GameObject& panel = addHiddenDialog(canvas, "completePanel", at(0, 0, 1100, 800));
    addText(panel, "Title", "LEVEL COMPLETE", at(0, 330, 700, 80));
    race.panels.timetext = &addText(panel, "timetext", "", at(0, 240, 400, 60));
    for (int i = 0; i < 3; ++i) {
        Image& starImage =
            panel.createChild("starsprite" + std::to_string(i)).AddComponent<Image>();
        starImage.sprite = "star";
        starImage.rect = at(-160.0f + 160.0f * static_cast<float>(i), 130, 120, 120);
        // Hidden one by one, so that only the stars earned need to be switched on; index 0 is the
        // leftmost, at x -160.
        starImage.gameObject().SetActive(false);
        race.payout.starsprite.emplace_back(&starImage.gameObject());
    }
    addLabel(panel, "coinsLabel", "Coins", at(-360, 20, 160, 44));
    race.payout.coinsText = &addText(panel, "coinsText", "0", at(-180, 20, 220, 60));
    addLabel(panel, "scoreLabel", "Score", at(180, 20, 160, 44));
    race.payout.scoreText = &addText(panel, "scoreText", "0", at(340, 20, 200, 60));
    GameObject& claims = panel.createChild("hideClaimButton");
    // Order matters: entry 0 stands above Claim at x -220, entry 1 above Claim x2 at x 220.
    race.payout.cliamText.emplace_back(&addText(claims, "cliamText0", "", at(-220, -120, 300, 60)));
    race.payout.cliamText.emplace_back(&addText(claims, "cliamText1", "", at(220, -120, 300, 60)));
    // The dispatcher receives the object name, here "Claim" and below "Claim*2"; the label can
    // change freely, the name cannot.
    addDispatched(claims, race, "Claim", "Claim", at(-220, -250));
    addDispatched(claims, race, "Claim*2", "Claim x2", at(220, -250));
    race.panels.hideClaimButton = &claims;
    GameObject& after = panel.createChild("onClaimActiveButtons");
    // Home carries the back flag, and neither claim button does.
    addDispatched(after, race, "Home", "Home", at(-340, -250)).back = true;
    addDispatched(after, race, "Restart", "Restart", at(0, -250));
    addDispatched(after, race, "Next", "Next", at(340, -250));
    race.panels.watchReplay =
        &addDispatched(after, race, "WatchReplay", "Watch replay", at(0, -352, 360, 76))
             .gameObject();
    // Hidden at first because its buttons share the row at y -250 with the claim buttons and would
    // lie over them.
    after.SetActive(false);
    race.panels.onClaimActiveButtons = &after;
    race.panels.completePanel = &panel;
}

// Restart and Home have the same object names here as on the complete panel, so all of them reach
// the same handling in the controller.
void buildFailAndPause(GameObject& canvas, GamePlayController& race) {
    GameObject& fail = addHiddenDialog(canvas, "failPanel", at(0, 0, 900, 600));
    addText(fail, "Title", "CRASHED", at(0, 220, 600, 80));
    addDispatched(fail, race, "Home", "Home", at(-220, -180)).back = true;
    addDispatched(fail, race, "Restart", "Restart", at(220, -180));
    // The revive offer: its button is on the fail panel; RevivePanel is the offer's banner,
    // which the race only ever hides.
    addDispatched(fail, race, "Revive", "Revive", at(0, 0));
    // Unlike the panel around it, the banner is left active, so it appears together with the fail
    // panel unless the race has hidden it.
    GameObject& revive = fail.createChild("RevivePanel");
    addText(revive, "Title", "Watch a video to carry on", at(0, 110, 700, 60));
    race.panels.failPanel = &fail;
    race.panels.RevivePanel = &revive;

    GameObject& pause = addHiddenDialog(canvas, "pausPanel", at(0, 0, 900, 600));
    addText(pause, "Title", "PAUSED", at(0, 220, 600, 80));
    // On the pause panel the back flag is on Resume, so going back returns to the race; on the
    // fail panel it is on Home.
    addDispatched(pause, race, "Resume", "Resume", at(0, 40)).back = true;
    addDispatched(pause, race, "Restart", "Restart", at(-220, -180));
    addDispatched(pause, race, "Home", "Home", at(220, -180));
    race.panels.pausPanel = &pause;
}

// Three yes or no questions of the same shape. The back flag is on the refusing button each time,
// so backing out never accepts. The answers need different object names (LikeYes, Yes, CivicYes)
// because the name is all that tells the dispatcher which question was answered.
void buildPrompts(GameObject& canvas, GamePlayController& race) {
    GameObject& like = addHiddenDialog(canvas, "likePanel", at(0, 0, 800, 450));
    addText(like, "Title", "Do you like the game?", at(0, 120, 700, 70));
    addDispatched(like, race, "LikeYes", "Yes", at(-200, -120));
    addDispatched(like, race, "LikeNo", "No", at(200, -120)).back = true;
    race.panels.likePanel = &like;

    GameObject& rate = addHiddenDialog(canvas, "rateusPanel", at(0, 0, 800, 450));
    addText(rate, "Title", "Rate us?", at(0, 120, 700, 70));
    addDispatched(rate, race, "Yes", "Rate", at(-200, -120));
    addDispatched(rate, race, "No", "Later", at(200, -120)).back = true;
    race.panels.rateusPanel = &rate;

    GameObject& civic = addHiddenDialog(canvas, "CivicUnlockPanel", at(0, 0, 800, 450));
    addText(civic, "Title", "Unlock the next car?", at(0, 120, 700, 70));
    addDispatched(civic, race, "CivicYes", "Yes", at(-200, -120));
    addDispatched(civic, race, "CivicNo", "No", at(200, -120)).back = true;
    race.panels.CivicUnlockPanel = &civic;
}

void buildBars(GameObject& canvas, GamePlayController& race) {
    // Not modal, unlike the dialogs: the bar only shows totals. It is anchored to the top edge,
    // and being 100 high with its centre 50 below that edge, it fits exactly.
    GameObject& bar =
        addHiddenPanel(canvas, "upperBar", WidgetRect{{0.5f, 1.0f}, {0, -50}, {1920, 100}});
    race.panels.totalScorShow = &addBarTotal(bar, "totalScorShow", "Score", -500);
    race.panels.totalCoinsShow = &addBarTotal(bar, "totalCoinsShow", "Coins", 0);
    race.panels.StarText = &addBarTotal(bar, "StarText", "Stars", 500);
    // Solid: the race's own counters under it would show through.
    bar.GetComponent<Image>()->color.a = 1.0f;
    race.panels.upperBar = &bar;

    // The cover is hidden as a whole, and the loading panels are built inside it.
    GameObject& loading = addHiddenPanel(canvas, "loading", at(0, 0, 1920, 1080));
    addRaceLoadingPanels(loading);
    race.loading = &loading;
}

GameObject& addHint(GameObject& canvas, GamePlayController& race, const char* line,
                    WidgetRect rect) {
    // A hint's number is the count of hints added before it, so it gives both the object's name
    // and its place in tutStates. Adding a hint between two others shifts the number of each later
    // one.
    const std::size_t index = race.tutStates.size();
    GameObject& hint = addHiddenPanel(canvas, "tutStates" + std::to_string(index), rect);
    // The text is 40 narrower than the hint, so a 900 wide hint has 860 for its line and a margin
    // of 20 on each side.
    addText(hint, "Text", line, at(0, 0, rect.size.x - 40, 80));
    race.tutStates.emplace_back(&hint);
    return hint;
}

// The hints while driving sit high in the sky, off the road ahead, and under every panel.
void buildDrivingHints(GameObject& canvas, GamePlayController& race) {
    // This becomes hint 0 and the nitro one hint 1. They share one spot, so only one should be
    // shown at a time.
    addHint(canvas, race, "Hold the gas pedal to drive", at(0, 370, 900, 110));
    GameObject& nitro = addHint(canvas, race, "Tap NITRO to boost", at(0, 370, 900, 110));
    // Only the nitro hint gets a HintTimeout; the others have nothing here that ends them by time.
    nitro.AddComponent<HintTimeout>();
}

// The hints on the level-complete panel, over it.
void buildPanelHints(GameObject& canvas, GamePlayController& race) {
    // Hints 2 and 3, as the two driving hints have been added by then.
    addHint(canvas, race, "Claim your coins", at(0, 250, 900, 120));
    addHint(canvas, race, "Tap Next for the next level", at(0, 250, 900, 120));
}

}  // namespace

void buildRacePanels(Scene& scene, GamePlayController& race) {
    GameObject& canvas = scene.createObject("Panels");
    // Later children lie over earlier ones, so driving hints come first, under the panels, and
    // panel hints last, over them. The same order numbers the hints: 0 and 1 for driving, 2 and 3
    // for the complete panel. Moving either call changes both.
    buildDrivingHints(canvas, race);
    buildCompletePanel(canvas, race);
    buildFailAndPause(canvas, race);
    buildPrompts(canvas, race);
    buildBars(canvas, race);
    buildPanelHints(canvas, race);
}

}  // namespace cs
