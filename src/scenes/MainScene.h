#pragma once

#include <string>

#include "menus/MainMenuController.h"
#include "scenes/SceneKit.h"

namespace cs {

class Scene;
class Upgrader;
class UpgradeLevelInc;

// The components of scene "Main" that its pieces bind their widgets to.
struct MainSceneParts {
    MainMenuController& menu;
    Upgrader& upgrader;
    UpgradeLevelInc& pips;
};

// The pieces of scene "Main", built in this order by buildMainScene.
void buildShowroom(Scene& scene, MainMenuController& menu);
void buildMenuView(GameObject& canvas, MainMenuController& menu);
void buildGarageView(GameObject& canvas, MainMenuController& menu);
void buildUpgradeView(GameObject& carBg, MainSceneParts parts);
void buildMenuDialogs(GameObject& canvas, MainMenuController& menu);
void buildPurchaseDialogs(GameObject& canvas, MainMenuController& menu);
void buildMenuHints(GameObject& canvas, MainMenuController& menu);

// A menu button that the controller's ButtonClick handles by the button object's name.
inline Button& addMenuButton(GameObject& parent, MainMenuController& menu, std::string name,
                             std::string label, WidgetRect rect) {
    Button& button = addButton(parent, std::move(name), std::move(label), rect);
    GameObject* object = &button.gameObject();
    button.onClick.add([&menu, object] { menu.ButtonClick(*object); });
    return button;
}

// Coins, score and stars along the top of a view.
inline void addTotals(GameObject& view, Ref<Text>& coins, Ref<Text>& score, Ref<Text>& stars,
                      const std::string& coinsName, const std::string& scoreName,
                      const std::string& starsName) {
    coins = &addText(view, coinsName, "0", at(-500, 480, 300, 60));
    score = &addText(view, scoreName, "0", at(0, 480, 300, 60));
    stars = &addText(view, starsName, "0", at(500, 480, 300, 60));
}

inline GameObject& addHiddenPanel(GameObject& parent, std::string name, WidgetRect rect) {
    GameObject& panel = addPanel(parent, std::move(name), rect);
    panel.SetActive(false);
    return panel;
}

}  // namespace cs
