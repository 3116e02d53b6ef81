/*
 * Decides whether a car may be bought and how a refusal is worded. parsePrice turns a price label
 * into coins, judgePurchase weighs them and the star gate against what the player has, and
 * refusalText words the verdict. Nothing is kept between calls: ownership and the chosen car are
 * asked of Garage each time.
 */
#include "garage/CarRoster.h"
#include "model/Garage.h"

#include <array>
#include <charconv>

#include "model/ProgressStore.h"

namespace cs {

namespace {

struct StarGate {
    int car;
    int stars;
};
// An entry's position is also its star label: car 4 has label 1, and reordering the entries would
// swap labels.
constexpr std::array<StarGate, 3> kStarGates{{{2, 20}, {4, 50}, {7, 75}}};

// Achievement slot by car 1 to 9.
constexpr std::array<int, 9> kPurchaseAchievements{5, 7, 11, 13, 15, 17, 18, 19, 20};

}  // namespace

std::optional<int> starRequirement(int car) {
    for (const StarGate& gate : kStarGates) {
        if (gate.car == car) {
            return gate.stars;
        }
    }
    return std::nullopt;
}

std::optional<int> starLabelIndex(int car) {
    for (std::size_t i = 0; i < kStarGates.size(); ++i) {
        if (kStarGates[i].car == car) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<int> purchaseAchievement(int car) {
    if (car < 1 || car > static_cast<int>(kPurchaseAchievements.size())) {
        return std::nullopt;
    }
    return kPurchaseAchievements[static_cast<std::size_t>(car - 1)];
}

PurchaseVerdict judgePurchase(int car, int coins, int price, int stars) {
    const std::optional<int> needed = starRequirement(car);
    // Coins come first: with 100 coins, a price of 7000 and 30 stars, car 2 gets the combined
    // refusal although its 20 stars are met.
    if (coins < price) {
        return needed ? PurchaseVerdict::InsufficientCoinsOrStars
                      : PurchaseVerdict::InsufficientCoins;
    }
    if (needed && stars < *needed) {
        return PurchaseVerdict::InsufficientStars;
    }
    return PurchaseVerdict::Confirm;
}

std::string_view refusalText(PurchaseVerdict verdict) {
    switch (verdict) {
        case PurchaseVerdict::InsufficientCoins:
            return "Insufficient Coins";
        case PurchaseVerdict::InsufficientCoinsOrStars:
            return "Insufficient Coins/Stars";
        case PurchaseVerdict::InsufficientStars:
            return "Insufficient Stars";
        case PurchaseVerdict::Confirm:
            break;
    }
    return "";
}

std::optional<int> parsePrice(std::string_view label) {
    int value = 0;
    const char* end = label.data() + label.size();
    const auto [next, error] = std::from_chars(label.data(), end, value);
    // Parsing stops at the first character that does not fit, so "3500x" fails the end test; an
    // empty label or a number too big for int sets the error.
    if (error != std::errc{} || next != end) {
        return std::nullopt;
    }
    return value;
}

bool carOwned(const ProgressStore& store, int car) {
    return Garage(store).owns(car);
}

int chosenCar(const ProgressStore& store) {
    return Garage(store).chosenCar();
}

}  // namespace cs
