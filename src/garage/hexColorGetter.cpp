/*
 * Makes sure the car on show has a stored paint, then paints this model from the store.
 */
#include "garage/hexColorGetter.h"
#include "model/Garage.h"

#include "engine/Engine.h"
#include "garage/GarageView.h"
#include "garage/Paint.h"

namespace cs {

void hexColorGetter::Start() {
    const int car = engine().global<GarageView>().carOnShow;
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    Garage garage(engine());
    if (!garage.hasPaint(car)) {
        // With no renderer or no material in the slot there is no colour to seed, so nothing is
        // stored.
        if (const Material* own = renderer != nullptr ? renderer->materialAt(matNumber) : nullptr) {
            garage.setPaint(car, ColorToHex(toColor32(own->color)));
        }
    }
    applyStoredPaint(engine(), car, renderer, matNumber);
}

std::string hexColorGetter::ColorToHex(Color32 color) const {
    return paintHex(color, displayAlpha);
}

}  // namespace cs
