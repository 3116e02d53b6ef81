#include "model/FreeCoinCounters.h"

#include <array>
#include <string>

#include "model/Keys.h"

namespace cs {

namespace {

// Read every frame while an offer shows: kept as strings, so a read copies nothing.
const std::string& keyOf(int offer) {
    static const std::array<std::string, 4> counterKeys{
        std::string(keys::AdsIncrement2000), std::string(keys::AdsIncrement5000),
        std::string(keys::AdsIncrement10000), std::string(keys::AdsIncrement20000)};
    return counterKeys[static_cast<std::size_t>(offer - 1)];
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
