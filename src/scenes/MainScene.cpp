#include "scenes/MainScene.h"
#include "engine/Audio.h"
#include "engine/OptionalRefs.h"
#include "engine/Scene.h"
#include "garage/UpgardePrefrenceSetter.h"
#include "garage/UpgradeLevelInc.h"
#include "garage/Upgrader.h"
#include "scenes/Scenes.h"

namespace cs {

namespace {

// The purchase tells the menu what to show; both live and die with the scene.
void wireUpgrades(Upgrader& upgrader, MainMenuController& menu) {
    Ref<MainMenuController> shown(&menu);
    upgrader.insufficientCoins.add([shown] {
        if (shown) {
            setActive(shown->upgrades.lowBalancePanel, true);
        }
    });
    upgrader.upgraded.add([shown] {
        if (shown) {
            setActive(shown->upgrades.upGradedPanel, true);
        }
    });
    upgrader.statShown.add([shown](Stat stat, int car) {
        if (shown) {
            shown->showStatOffer(stat, car);
        }
    });
    upgrader.totalsChanged.add([shown] {
        if (shown) {
            shown->TotalCoinsTextUpdate();
        }
    });
    upgrader.tutorialHintShown.add([shown](int hint, bool visible) {
        if (shown) {
            shown->setTutorialHint(hint, visible);
        }
    });
}

}  // namespace

// Objects start in the order they are made: the upgrade keys are seeded, the pips shown and
// the upgrade purchase registered before the menu reads them on its own start.
void buildMainScene(Scene& scene) {
    scene.createObject("UpgardePrefrenceSetter").AddComponent<UpgardePrefrenceSetter>();
    auto& pips = scene.createObject("UpgradeLevelInc").AddComponent<UpgradeLevelInc>();
    auto& upgrader = scene.createObject("Upgrader").AddComponent<Upgrader>();
    GameObject& controller = scene.createObject("MainMenuController");
    auto& menu = controller.AddComponent<MainMenuController>();
    controller.AddComponent<AudioSource>();

    buildShowroom(scene, menu);
    GameObject& canvas = scene.createObject("Canvas");
    buildMenuView(canvas, menu);
    buildGarageView(canvas, menu);
    buildUpgradeView(*menu.garage.CarBg, {menu, upgrader, pips});
    buildMenuDialogs(canvas, menu);
    buildPurchaseDialogs(canvas, menu);
    buildMenuHints(canvas, menu);
    wireUpgrades(upgrader, menu);
}

}  // namespace cs
