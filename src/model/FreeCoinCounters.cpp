#include "model/FreeCoinCounters.h"

#include <array>
#include <string_view>

#include "model/Keys.h"

namespace cs {

namespace {

constexpr std::array<std::string_view, 4> kCounterKeys{
    keys::AdsIncrement2000, keys::AdsIncrement5000, keys::AdsIncrement10000,
    keys::AdsIncrement20000};

std::string_view keyOf(int offer) {
    return kCounterKeys[static_cast<std::size_t>(offer - 1)];
}

}  // namespace

int FreeCoinCounters::watched(int offer) const {
    return store_.ReadInt(keyOf(offer));
}
void FreeCoinCounters::setWatched(int offer, int videos) {
    store_.WriteInt(keyOf(offer), videos);
}
bool FreeCoinCounters::has(int offer) const {
    return store_.Contains(keyOf(offer));
}

}  // namespace cs
