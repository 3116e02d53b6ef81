/*
 * Writes the player's totals into two rows of text widgets, and can refresh the second row's coins
 * alone from the wallet.
 */
#include "menus/MenuTotals.h"

#include <string>

#include "engine/OptionalRefs.h"
#include "menus/MenuCommon.h"
#include "model/Wallet.h"

namespace cs {

void MenuTotals::show() {
    showTotals(engine_, {coinsText, scoreText, StarText});
    showTotals(engine_, {totalCoins, totalCarSoretext, totalStarText});
}

void MenuTotals::showGarageCoins() {
    setText(totalCoins, std::to_string(Wallet(engine_).coins()));
}

}  // namespace cs
