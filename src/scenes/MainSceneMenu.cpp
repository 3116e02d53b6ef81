// The main menu view and the tutorial hints over it.
#include <array>

#include "menus/CrossPromotion.h"
#include "platform/PlatformAccess.h"
#include "race/Cameras.h"
#include "scenes/MainScene.h"
#include "services/GameServiceCalls.h"

namespace cs {

namespace {

// Where a hint sits and what it says; hints 0, 5 and 7 are closed with their OK.
struct Hint {
    const char* line;
    bool ok;
};
// The index is the hint's number: entry 3 becomes object "TutStates3" and position 3 in the
// tutorial list. Inserting a line in the middle renumbers the hints after it.
constexpr std::array<Hint, 9> kHints{{
    {"Welcome! Let's get you racing.", true},
    {"Tap Play to open the garage", false},
    {"Tap Upgrade to tune your car", false},
    {"Tap the arrow to race with this car", false},
    {"Buy a speed upgrade", false},
    {"Faster already! Now for the handling.", true},
    {"Buy a steering upgrade", false},
    {"Your car is ready.", true},
    {"Close the garage and hit the road", false},
}};

// Drags on the showroom turn the car on show.
void addDragArea(GameObject& canvas) {
    Button& area = addButton(canvas, "DragArea", "", at(0, 0, 1920, 1080));
    // Covers the whole screen and reacts to pointer press and release alone, so the keys' focus
    // has no use for it.
    area.keyFocus = false;
    // Lives on the button's own object, so the reference in the two callbacks lasts as long as the
    // button does.
    auto& link = area.gameObject().AddComponent<DragCamera>();
    area.onPointerDown.add([&link] { link.EnableDrag(true); });
    area.onPointerUp.add([&link] { link.EnableDrag(false); });
}

// The cross-promotion buttons fill the right-hand side between "Free Coins" and the sign-in
// button, top to bottom, then a second column; further links are left out.
constexpr std::array<float, 2> kPromotionColumns{820, 580};
constexpr std::array<float, 3> kPromotionRows{160, 40, -80};
// Two columns of three rows give six places; adding a row or column raises the limit by itself.
constexpr std::size_t kPromotionSlots = kPromotionColumns.size() * kPromotionRows.size();

// Fills a column before moving to the next: slot 4 is column 4 / 3 = 1 and row 4 % 3 = 1, so x 580
// and y 40. The slot must be below kPromotionSlots, or the column lies outside the array.
WidgetRect promotionSlot(std::size_t slot) {
    return at(kPromotionColumns[slot / kPromotionRows.size()],
              kPromotionRows[slot % kPromotionRows.size()], 220, 100);
}

void addCrossPromotion(GameObject& view) {
    Engine& engine = view.engine();
    const GameConfig* config = gameConfig(engine);
    GameObject& group = view.createChild("CrossPromotion");
    auto& promotion = group.AddComponent<CrossPromotion>();
    // Without a configuration the group and its component still exist, with no buttons.
    if (config == nullptr) {
        return;
    }
    std::size_t slot = 0;
    for (const auto& [name, page] : config->crossPromotion) {
        // Checked before a button is made, so promotionSlot is not asked for a place beyond the
        // last. With eight links, six are built and the log reports two left out.
        if (slot == kPromotionSlots) {
            engine.log("menu: " + std::to_string(config->crossPromotion.size() - slot) +
                       " cross-promotion links left out, " + std::to_string(kPromotionSlots) +
                       " buttons fit");
            break;
        }
        // The press goes through a Ref that is tested first, so a press after the component is
        // gone does nothing.
        Ref<CrossPromotion> owner(&promotion);
        Button& button =
            addButton(group, name, promotionLabel(name), promotionSlot(slot), [owner, slot] {
                if (owner) {
                    owner->Open(slot);
                }
            });
        // Called once for each slot in ascending order, which keeps the captured slot equal to the
        // page's position among those added.
        promotion.add(button.gameObject(), page);
        ++slot;
    }
}

}  // namespace

void buildMenuView(GameObject& canvas, MainMenuController& menu) {
    addDragArea(canvas);
    GameObject& view = addPanel(canvas, "MainBg", at(0, 0, 1920, 1080));
    addTotals(view, menu.totals.coinsText, menu.totals.scoreText, menu.totals.StarText, "coinsText",
              "scoreText", "StarText");
    addText(view, "Title", "CAR STUNTS", at(0, 300, 900, 120));
    addMenuButton(view, menu, "Play", "PLAY", at(0, -300, 420, 140));
    addMenuButton(view, menu, "Setting", "Settings", at(-820, -440, 200, 90));
    addMenuButton(view, menu, "Exit", "Exit", at(-820, 440, 200, 90)).back = true;
    addMenuButton(view, menu, "FreeCoins", "Free Coins", at(820, 300, 240, 90));
    addButton(view, "Achievement", "Achievements", at(-560, -440, 260, 90),
              [&menu] { menu.Achievement(); });
    addButton(view, "LeaderBoard", "Leaderboard", at(-280, -440, 260, 90),
              [&menu] { menu.LeaderBoard(); });
    Button& signin = addButton(view, "signinBtn", "Sign in", at(820, -440, 220, 90));
    Engine& engine = canvas.engine();
    // The games service is looked up at each press, not while the menu is built, so the button
    // captures just the engine.
    signin.onClick.add([&engine] { withGames(engine, [](GPGManager& games) { games.Signin(); }); });
    menu.buttons.signinBtn = &signin.gameObject();
    addCrossPromotion(view);
    // Kept next to CarBg in the garage group: these are the two full-screen views, and this one
    // starts visible while CarBg starts hidden.
    menu.garage.MainBg = &view;
}

void buildMenuHints(GameObject& canvas, MainMenuController& menu) {
    for (std::size_t i = 0; i < kHints.size(); ++i) {
        GameObject& hint =
            addHiddenPanel(canvas, "TutStates" + std::to_string(i), at(0, 250, 900, 160));
        // A hint points at the menu under it ("press Play"): the menu stays in reach.
        hint.GetComponent<Image>()->modal = false;
        // Set just for the hints with an OK button, as the others have nothing of their own to
        // press.
        hint.GetComponent<Image>()->takesFocus = kHints[i].ok;
        // The text ends at y -5 and the OK button starts at -15, so both fit inside the 160-high
        // panel.
        addText(hint, "Text", kHints[i].line, at(0, 30, 860, 70));
        if (kHints[i].ok) {
            addButton(hint, "OK", "OK", at(0, -45, 160, 60), [&menu] { menu.StateOK(); });
        }
        // Every hint is stored, with or without an OK button, so the list keeps the numbering of
        // kHints.
        menu.tutorial.TutStates.emplace_back(&hint);
    }
}

}  // namespace cs
