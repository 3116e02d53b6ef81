/*
 * Stores three prompt flags as plain integers, passing values through unchecked, and gives a fresh
 * save its starting flags.
 */
#include "model/RacePrompts.h"

#include "model/Keys.h"

namespace cs {

int RacePrompts::nextOffer() const {
    return store_.ReadInt(keys::Next);
}
void RacePrompts::setNextOffer(int flag) {
    store_.WriteInt(keys::Next, flag);
}
int RacePrompts::likePanel() const {
    return store_.ReadInt(keys::LikePanel);
}
void RacePrompts::setLikePanel(int flag) {
    store_.WriteInt(keys::LikePanel, flag);
}
int RacePrompts::rateUs() const {
    return store_.ReadInt(keys::Rateus);
}
void RacePrompts::setRateUs(int flag) {
    store_.WriteInt(keys::Rateus, flag);
}

void RacePrompts::openFirstRun() {
    if (!store_.Contains(keys::Rateus)) {
        setRateUs(0);
    }
    // This flag and the next start at 1, so they have to be written: left absent, they would read
    // as 0. The presence test keeps a flag that was later set to 0 from being raised again.
    if (!store_.Contains(keys::LikePanel)) {
        setLikePanel(1);
    }
    if (!store_.Contains(keys::Next)) {
        setNextOffer(1);
    }
}

}  // namespace cs
