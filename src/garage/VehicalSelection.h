#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// The older car screen: arrows step through the cars of its scene, which it shows and hides;
// the forward button selects an owned car or buys a locked one (coins only).
class VehicalSelection : public Behaviour<VehicalSelection> {
  public:
    using Behaviour::Behaviour;

    // Set in the scene.
    std::vector<Ref<GameObject>> vehicalList, properties;
    std::vector<Ref<Text>> price;
    Ref<Text> priceText, totalCoins;
    Ref<GameObject> _lock, UnlockPanel, lockPanel, leftArrow, rightArow, SoundPlay, priceLabel;

    int count = 0;
    bool isbool = false;
    int earn = 0;

    void Start() override;

    void right();
    void left();
    void BuyVehical();
    void UnlockYes();
    void UnlockNo();
    void LockOk();
    void Next();
    void Back();

  private:
    void preferenceSet();
    void btnClickSound();
    void showPrice(bool locked);
    void showCar();
    std::optional<int> priceOf(int car) const;
    void buy(int cost);
};

}  // namespace cs
