/*
 * Turns the arrow and rewrites the distance every frame while both car and gift exist, touching
 * the widgets' visibility and text only when they change.
 */
#include "race/GiftPointer.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "race/GiftBearing.h"

namespace cs {

void GiftPointer::follow(const GameObject* car, const GameObject* gift) {
    const bool out = car != nullptr && gift != nullptr;
    show(out);
    if (!out) {
        return;
    }
    const Transform& from = car->transform();
    const Vec3 at = gift->transform().position();
    if (arrow) {
        arrow->rotation = giftScreenAngle(from.position(), from.forward(), at);
    }
    showMetres(static_cast<int>(std::lround(groundDistance(from.position(), at))));
}

void GiftPointer::show(bool shown) {
    // Relies on the widgets starting hidden, as `shown_` does; otherwise the first hide would be
    // skipped.
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    if (arrow) {
        arrow->gameObject().SetActive(shown);
    }
    if (distance) {
        distance->gameObject().SetActive(shown);
    }
}

// The text changes only with the whole metres, written in place of the old one.
void GiftPointer::showMetres(int metres) {
    if (metres == shownMetres_ || !distance) {
        return;
    }
    shownMetres_ = metres;
    // Two of the 16 characters are held back for " m", and the 14 left fit any 32-bit int, so the
    // conversion cannot run out of room.
    char* end = std::to_chars(digits_.data(), digits_.data() + digits_.size() - 2, metres).ptr;
    std::memcpy(end, " m", 2);
    distance->text.assign(digits_.data(), end + 2);
}

}  // namespace cs
