// The menu's dialogs: settings, exit, free coins, the garage's purchase dialogs and its loading
// overlay.
#include <array>
#include <functional>
#include <string>

#include "menus/DesktopSettingsPanel.h"
#include "menus/GhostSetting.h"

#include "scenes/FreeCoinsWidgets.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/MainScene.h"

namespace cs {

namespace {

// The position here becomes the index in menu.settings.lowHigh: 0 is LOW, 2 is HIGH.
constexpr std::array<const char*, 3> kQualityNames{"LOW", "MEDIUM", "HIGH"};

// A row of the settings: its name on the left, its control on the right.
Button& addChoiceRow(GameObject& panel, const std::string& name, const char* label, float y,
                     std::function<void()> onClick) {
    addText(panel, name + "Label", label, at(-300, y, 300, 60));
    // The button's label is left empty here; the caller keeps the button so that the current
    // choice can be written on it.
    return addButton(panel, name, "", at(120, y, 360, 80), std::move(onClick));
}

// The driving keys, one row each: pressed, a row takes the next key.
void buildKeys(GameObject& canvas, DesktopSettingsPanel& desktop) {
    GameObject& panel = addHiddenPanel(canvas, "keysPanel", at(0, 0, 1000, 1000));
    // Solid: it lies over the settings, whose rows would show through.
    panel.GetComponent<Image>()->color.a = 1.0f;
    addText(panel, "Title", "KEYS", at(0, 430, 600, 80));
    // Rows step down by 100 from 320. Seven fit: the seventh sits at -280 and ends at -320, above
    // the bottom buttons, which start at -375. An eighth at -380 would run into them.
    float y = 320;
    for (const DrivingKeyRow& row : drivingKeyRows()) {
        const std::string name(row.key);
        addText(panel, name + "Label", std::string(row.label), at(-250, y, 360, 60));
        const DrivingAction action = row.action;
        // Indexed by the action's own value, not by the row's place in the list, so the rows can
        // be reordered without mixing up the keys. Each action's value must lie within keyRows.
        desktop.keyRows[static_cast<std::size_t>(action)] =
            &addButton(panel, name, "", at(200, y, 360, 80),
                       [&desktop, action] { desktop.waitForKey(action); });
        y -= 100;
    }
    addButton(panel, "KeysDefault", "Defaults", at(-160, -420, 240, 90),
              [&desktop] { desktop.defaultKeys(); });
    addButton(panel, "KeysBack", "Back", at(160, -420, 240, 90), [&desktop] {
        desktop.closeKeys();
    }).back = true;
    desktop.keysPanel = &panel;
}

void buildDesktopRows(GameObject& canvas, GameObject& panel) {
    // The callbacks of these rows, and of the keys panel, hold this component by reference. It
    // sits on the settings panel, so that panel must live as long as the keys panel does.
    auto& desktop = panel.AddComponent<DesktopSettingsPanel>();
    desktop.touchControls = &addChoiceRow(panel, "TouchControls", "Touch controls", 10,
                                          [&desktop] { desktop.nextTouchControls(); });
    desktop.display = &addChoiceRow(panel, "FullScreen", "Display", -100,
                                    [&desktop] { desktop.toggleDisplay(); });
    desktop.vsync =
        &addChoiceRow(panel, "VSync", "VSync", -210, [&desktop] { desktop.toggleVSync(); });
    addButton(panel, "Keys", "Keys", at(-150, -400, 240, 90), [&desktop] { desktop.openKeys(); });
    // The keys panel goes on the canvas beside the settings panel, not inside it, so it has its
    // own position and its own active state.
    buildKeys(canvas, desktop);
}

void buildSettings(GameObject& canvas, MainMenuController& menu) {
    GameObject& panel = addHiddenPanel(canvas, "_settingPanel", at(0, 0, 1000, 1000));
    addText(panel, "Title", "SETTINGS", at(0, 430, 600, 80));
    addText(panel, "MusicLabel", "Music", at(-300, 340, 240, 60));
    menu.settings._musicSlider = &addSlider(panel, "_musicSlider", at(120, 340, 500, 60));
    // The slider's new value is dropped: MusicSlider takes no argument and has to read the slider
    // from menu.settings. That is why the slider is stored before the callback is added. The sound
    // slider follows the same pattern.
    menu.settings._musicSlider->onValueChanged.add([&menu](float) { menu.MusicSlider(); });
    addText(panel, "SoundLabel", "Sound", at(-300, 230, 240, 60));
    menu.settings._SoundSlider = &addSlider(panel, "_SoundSlider", at(120, 230, 500, 60));
    menu.settings._SoundSlider->onValueChanged.add([&menu](float) { menu.SoundSlider(); });
    addText(panel, "QualityLabel", "Quality", at(-300, 120, 240, 60));
    // The method names do not tell the direction: "<" calls quality1 and ">" calls quality.
    addButton(panel, "QualityDown", "<", at(-60, 120, 90, 80), [&menu] { menu.quality1(); });
    addButton(panel, "QualityUp", ">", at(300, 120, 90, 80), [&menu] { menu.quality(); });
    for (std::size_t i = 0; i < kQualityNames.size(); ++i) {
        // The three names share one place between the arrows and start hidden. Whoever shows one
        // must hide the one before it, or they are drawn over each other.
        Text& step =
            addText(panel, "lowHigh" + std::to_string(i), kQualityNames[i], at(120, 120, 240, 60));
        step.gameObject().SetActive(false);
        menu.settings.lowHigh.emplace_back(&step.gameObject());
    }
    buildDesktopRows(canvas, panel);
    // Narrower than the rows above, clear of the menu's Play button under the dialog.
    auto& ghost = panel.AddComponent<GhostSetting>();
    addText(panel, "GhostLabel", "Ghost", at(-300, -300, 300, 60));
    // Spans x 40 to 300, against -60 to 300 for the rows above, so the right-hand edges still line
    // up.
    ghost.button =
        &addButton(panel, "Ghost", "", at(170, -300, 260, 80), [&ghost] { ghost.toggle(); });
    // The panel's one button that goes through ButtonClick; the others call the menu, the desktop
    // panel or the ghost setting directly.
    addMenuButton(panel, menu, "SettingExit", "Close", at(150, -400, 240, 90)).back = true;
    menu.buttons._settingPanel = &panel;
}

void buildExit(GameObject& canvas, MainMenuController& menu) {
    GameObject& panel = addHiddenPanel(canvas, "_exitPanel", at(0, 0, 800, 450));
    addText(panel, "Title", "Exit the game?", at(0, 120, 700, 70));
    // No first: the keys' focus starts on it, so a stray Return does not quit.
    addMenuButton(panel, menu, "No", "No", at(200, -120, 220, 90)).back = true;
    addMenuButton(panel, menu, "Yes", "Yes", at(-200, -120, 220, 90));
    menu.buttons._exitPanel = &panel;
}

// The four free-coin offers, paid by rewarded videos.
void buildFreeCoins(GameObject& canvas, MainMenuController& menu) {
    GameObject& panel = addHiddenPanel(canvas, "freeCoinsPanel", at(0, 0, 1400, 800));
    addText(panel, "Title", "FREE COINS", at(0, 320, 700, 80));
    addMenuButton(panel, menu, "Back", "Back", at(-600, 320, 180, 80)).back = true;
    addFreeCoinOffers(panel);
    menu.buttons.freeCoinsPanel = &panel;
}

}  // namespace

// The views must already be on the canvas when this runs, as these dialogs are meant to open over
// them. Each dialog is stored on the menu, which opens it through that reference.
void buildMenuDialogs(GameObject& canvas, MainMenuController& menu) {
    buildSettings(canvas, menu);
    buildExit(canvas, menu);
    buildFreeCoins(canvas, menu);
    menu.garage.loading = &addGarageLoading(canvas);
}

// Both dialogs start hidden and are reached through menu.purchase: one asks before a car is
// bought, the other turns the purchase down. Their buttons call the menu's methods directly, so
// the object names here do not choose the action.
void buildPurchaseDialogs(GameObject& canvas, MainMenuController& menu) {
    GameObject& confirm = addHiddenDialog(canvas, "UnlockPanel", at(0, 0, 800, 450));
    addText(confirm, "Title", "Buy this car?", at(0, 120, 700, 70));
    addButton(confirm, "UnlockYes", "Yes", at(-200, -120, 220, 90), [&menu] { menu.UnlockYes(); });
    addButton(confirm, "UnlockNo", "No", at(200, -120, 220, 90), [&menu] {
        menu.UnlockNo();
    }).back = true;
    menu.purchase.UnlockPanel = &confirm;

    GameObject& refusal = addHiddenDialog(canvas, "lockPanel", at(0, 0, 800, 450));
    // Left empty, and no reference to it is stored, so code that fills in the message has to find
    // this text by its object name under the panel.
    addText(refusal, "Insufficient", "", at(0, 100, 700, 70));
    addButton(refusal, "LockOk", "OK", at(0, -120, 220, 90), [&menu] { menu.LockOk(); }).back =
        true;
    menu.purchase.lockPanel = &refusal;
}

}  // namespace cs
