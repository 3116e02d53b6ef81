#pragma once

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

// The player's coins, score and stars ("earn", "Score", "TotalStars"), along the top of the menu
// view and again along the top of the garage view.
class MenuTotals {
  public:
    explicit MenuTotals(Engine& engine) : engine_(engine) {}

    void show();
    // Only the garage view's coins, after a purchase.
    void showGarageCoins();

    // Set in the scene.
    Ref<Text> coinsText, scoreText, StarText;
    Ref<Text> totalCoins, totalCarSoretext, totalStarText;

  private:
    Engine& engine_;
};

}  // namespace cs
