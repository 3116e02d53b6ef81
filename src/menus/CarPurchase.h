#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "garage/CarRoster.h"
#include "menus/ClickSound.h"

namespace cs {

// Buying a locked car takes two presses: the forward button opens the refusal dialog or the
// confirmation dialog, and the confirmation's yes tries again with `isbool` set, which lets the
// purchase go through.
class CarPurchase {
  public:
    explicit CarPurchase(Engine& engine) : engine_(engine) {}

    // Set in the scene.
    Ref<GameObject> UnlockPanel;  // the confirmation
    Ref<GameObject> lockPanel;    // the refusal; its text object is named "Insufficient"

    int earn = 0;  // the balance at the last attempt
    bool isbool = false;

    // An attempt at car `car` for the price on its label. True when the car was bought.
    bool offer(int car, const Ref<Text>& priceLabel);
    void closeConfirmation();
    void UnlockNo(const ClickSound& click);
    void LockOk(const ClickSound& click);

  private:
    void showRefusal(PurchaseVerdict verdict);
    void complete(int car, int cost);

    Engine& engine_;
};

}  // namespace cs
