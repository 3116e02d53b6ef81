/*
 * Stores three totals under separate keys. Changes by an amount go through read, addCapped and
 * write, while write alone stores its value as given.
 */
#include "model/Wallet.h"

#include <array>
#include <limits>
#include <string_view>

#include "model/Keys.h"

namespace cs {

namespace {

// Indexed by Wallet::Total, so the order must follow Coins, Score, Stars.
constexpr std::array<std::string_view, 3> kTotalKeys{keys::earn, keys::Score, keys::TotalStars};

std::string_view keyOf(Wallet::Total total) {
    return kTotalKeys[static_cast<std::size_t>(total)];
}

}  // namespace

std::int32_t addCapped(std::int32_t a, std::int64_t b) {
    // Summed in 64 bits: 2147483647 + 1 is seen as too large and capped.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

int Wallet::read(Total total) const {
    return store_.ReadInt(keyOf(total));
}

void Wallet::write(Total total, int value) {
    store_.WriteInt(keyOf(total), value);
}

void Wallet::add(Total total, std::int64_t amount) {
    write(total, addCapped(read(total), amount));
}

void Wallet::pay(int price) {
    // Widened before negating, since the lowest int has no positive counterpart.
    add(Total::Coins, -std::int64_t{price});
    // 50 coins and a price of 80 give -30, which becomes 0.
    if (coins() < 1) {
        setCoins(0);
    }
}

void Wallet::openFirstRun() {
    // The score key alone decides; if it exists, no total is touched.
    if (!store_.Contains(keys::Score)) {
        write(Total::Score, 0);
        write(Total::Coins, 0);
        write(Total::Stars, 0);
    }
}

}  // namespace cs
