#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "garage/UpgradeTables.h"

namespace cs {

class Upgrader;

// The upgrade purchase's class-wide value: the live component, none once it is destroyed.
struct UpgraderStatics {
    Ref<Upgrader> instance;
};

// Buys the next step of a stat for the car on show: the stat buttons of every upgrade panel
// call ButtonClick, which tells the stat by the button's name. What the menu shows of a purchase
// it learns from the events below, which the scene wires to it.
class Upgrader : public Behaviour<Upgrader> {
  public:
    using Behaviour::Behaviour;

    static Upgrader* instance(Engine& engine) {
        return engine.global<UpgraderStatics>().instance.get();
    }

    // The bars of each car's upgrade panel, by car.
    std::vector<Ref<Image>> speedFillBar, nitroFillBar, accelFillBar, strFillBar;

    Event<> insufficientCoins;           // the balance is below the price
    Event<> upgraded;                    // a step was bought
    Event<Stat, int> statShown;          // the stat's range text and price of a car changed
    Event<> totalsChanged;               // the balance changed
    Event<int, bool> tutorialHintShown;  // main-menu tutorial hint shown or hidden

    void Start() override;

    void ButtonClick(const GameObject& btn);
    // The tutorial's follow-up, 0.2 s after the first speed or steering purchase of car 0.
    void StateController();

    // The bar of `stat` on car `car`'s panel; none outside the arrays.
    Image* fillBar(Stat stat, int car) const;

  private:
    void completeStat(Stat stat, int car);
    void buyStep(Stat stat, int car, int purchase);
    void charge(Stat stat, int car, int purchase);
    void showStep(Stat stat, int car, const StatPurchase& step);
    void tutorialStep(Stat stat);
};

}  // namespace cs
