#pragma once

#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

class Engine;

// The player's coins, score and stars ("earn", "Score", "TotalStars"), along the top of the menu
// view and again along the top of the garage view.
class MenuTotals {
  public:
    explicit MenuTotals(Engine& engine) : engine_(engine) {}

    // Set in the scene.
    Ref<Text> coinsText, scoreText, StarText;
    Ref<Text> totalCoins, totalCarSoretext, totalStarText;

    void show();
    // Only the garage view's coins, after a purchase.
    void showGarageCoins();

  private:
    Engine& engine_;
};

}  // namespace cs
