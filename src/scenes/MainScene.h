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

// One total along the top of a view: a dim backing, its name and its number.
inline Ref<Text> addTotal(GameObject& view, const std::string& name, const char* label, float x) {
    Image& backing = view.createChild(name + "Backing").AddComponent<Image>();
    backing.rect = at(x, 480, 400, 70);
    backing.color = Color{0.08f, 0.1f, 0.16f, 0.6f};
    Text& title = addText(view, name + "Label", label, at(x - 95, 480, 170, 44));
    title.color = Color{1.0f, 0.82f, 0.3f, 1.0f};
    return &addText(view, name, "0", at(x + 85, 480, 200, 60));
}

// Coins, score and stars along the top of a view.
inline void addTotals(GameObject& view, Ref<Text>& coins, Ref<Text>& score, Ref<Text>& stars,
                      const std::string& coinsName, const std::string& scoreName,
                      const std::string& starsName) {
    coins = addTotal(view, coinsName, "Coins", -500);
    score = addTotal(view, scoreName, "Score", 0);
    stars = addTotal(view, starsName, "Stars", 500);
}

inline GameObject& addHiddenPanel(GameObject& parent, std::string name, WidgetRect rect) {
    GameObject& panel = addPanel(parent, std::move(name), rect);
    panel.SetActive(false);
    return panel;
}

inline GameObject& addHiddenDialog(GameObject& parent, std::string name, WidgetRect rect) {
    GameObject& dialog = addDialog(parent, std::move(name), rect);
    dialog.SetActive(false);
    return dialog;
}

}  // namespace cs
