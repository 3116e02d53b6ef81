#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace cs {

class ProgressStore;

// The garage's rules for owning and buying cars.

// The price labels the car screens show, by car; the purchase reads the label it shows.
inline constexpr std::array<std::string_view, 10> kCarPriceLabels{
    "0", "3500", "7000", "10000", "15000", "20000", "25000", "30000", "40000", "50000"};

// Stars car `car` needs on top of its price: 20 for car 2, 50 for car 4, 75 for car 7.
std::optional<int> starRequirement(int car);
// Which star label (CarStars 0, 1, 2) belongs to a star-gated car.
std::optional<int> starLabelIndex(int car);
// The achievement slot reported when `car` is bought; none for car 10.
std::optional<int> purchaseAchievement(int car);

enum class PurchaseVerdict {
    InsufficientCoins,
    InsufficientCoinsOrStars,
    InsufficientStars,
    Confirm
};

// What the forward button does for a locked car: a refusal, or the confirmation dialog.
PurchaseVerdict judgePurchase(int car, int coins, int price, int stars);
// The refusal dialog's text for a refusal.
std::string_view refusalText(PurchaseVerdict verdict);

// A price label as a number of coins; none when it is not a decimal integer.
std::optional<int> parsePrice(std::string_view label);

// Car 0 is always owned; car N from 1 when "UnlockVehical" + N is 1.
bool carOwned(const ProgressStore& store, int car);
// The chosen car "vehical"; a stored index outside the roster counts as car 0, the car the race
// then drives.
int chosenCar(const ProgressStore& store);

// Entry `car` of a per-car array of the scene; none outside the array.
template <class T>
Ref<T> perCar(const std::vector<Ref<T>>& list, int car) {
    return car >= 0 && car < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(car)]
                                                           : Ref<T>{};
}

}  // namespace cs
