// The menu's dialogs: settings, exit, free coins, the garage's purchase dialogs and its loading
// overlay.
#include <array>

#include "scenes/FreeCoinsWidgets.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/MainScene.h"

namespace cs {

namespace {

constexpr std::array<const char*, 3> kQualityNames{"LOW", "MEDIUM", "HIGH"};

void buildSettings(GameObject& canvas, MainMenuController& menu) {
    GameObject& panel = addHiddenPanel(canvas, "_settingPanel", at(0, 0, 1000, 700));
    addText(panel, "Title", "SETTINGS", at(0, 280, 600, 80));
    addText(panel, "MusicLabel", "Music", at(-300, 150, 240, 60));
    menu.settings._musicSlider = &addSlider(panel, "_musicSlider", at(120, 150, 500, 60));
    menu.settings._musicSlider->onValueChanged.add([&menu](float) { menu.MusicSlider(); });
    addText(panel, "SoundLabel", "Sound", at(-300, 40, 240, 60));
    menu.settings._SoundSlider = &addSlider(panel, "_SoundSlider", at(120, 40, 500, 60));
    menu.settings._SoundSlider->onValueChanged.add([&menu](float) { menu.SoundSlider(); });
    addText(panel, "QualityLabel", "Quality", at(-300, -80, 240, 60));
    addButton(panel, "QualityDown", "<", at(-60, -80, 90, 80), [&menu] { menu.quality1(); });
    addButton(panel, "QualityUp", ">", at(300, -80, 90, 80), [&menu] { menu.quality(); });
    for (std::size_t i = 0; i < kQualityNames.size(); ++i) {
        Text& step =
            addText(panel, "lowHigh" + std::to_string(i), kQualityNames[i], at(120, -80, 240, 60));
        step.gameObject().SetActive(false);
        menu.settings.lowHigh.emplace_back(&step.gameObject());
    }
    addMenuButton(panel, menu, "SettingExit", "Close", at(0, -260, 220, 90));
    menu.buttons._settingPanel = &panel;
}

void buildExit(GameObject& canvas, MainMenuController& menu) {
    GameObject& panel = addHiddenPanel(canvas, "_exitPanel", at(0, 0, 800, 450));
    addText(panel, "Title", "Leave the game?", at(0, 120, 700, 70));
    addMenuButton(panel, menu, "Yes", "Yes", at(-200, -120, 220, 90));
    addMenuButton(panel, menu, "No", "No", at(200, -120, 220, 90));
    menu.buttons._exitPanel = &panel;
}

// The four free-coin offers, paid by rewarded videos.
void buildFreeCoins(GameObject& canvas, MainMenuController& menu) {
    GameObject& panel = addHiddenPanel(canvas, "freeCoinsPanel", at(0, 0, 1400, 800));
    addText(panel, "Title", "FREE COINS", at(0, 320, 700, 80));
    addMenuButton(panel, menu, "Back", "Back", at(-600, 320, 180, 80));
    addFreeCoinOffers(panel);
    menu.buttons.freeCoinsPanel = &panel;
}

}  // namespace

void buildMenuDialogs(GameObject& canvas, MainMenuController& menu) {
    buildSettings(canvas, menu);
    buildExit(canvas, menu);
    buildFreeCoins(canvas, menu);
    menu.garage.loading = &addGarageLoading(canvas);
}

void buildPurchaseDialogs(GameObject& canvas, MainMenuController& menu) {
    GameObject& confirm = addHiddenDialog(canvas, "UnlockPanel", at(0, 0, 800, 450));
    addText(confirm, "Title", "Buy this car?", at(0, 120, 700, 70));
    addButton(confirm, "UnlockYes", "Yes", at(-200, -120, 220, 90), [&menu] { menu.UnlockYes(); });
    addButton(confirm, "UnlockNo", "No", at(200, -120, 220, 90), [&menu] { menu.UnlockNo(); });
    menu.purchase.UnlockPanel = &confirm;

    GameObject& refusal = addHiddenDialog(canvas, "lockPanel", at(0, 0, 800, 450));
    addText(refusal, "Insufficient", "", at(0, 100, 700, 70));
    addButton(refusal, "LockOk", "OK", at(0, -120, 220, 90), [&menu] { menu.LockOk(); });
    menu.purchase.lockPanel = &refusal;
}

}  // namespace cs
