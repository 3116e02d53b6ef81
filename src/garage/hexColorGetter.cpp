#include "garage/hexColorGetter.h"

#include "engine/Engine.h"
#include "garage/GarageView.h"
#include "garage/Paint.h"
#include "model/ProgressStore.h"

namespace cs {

void hexColorGetter::Start() {
    const std::string key = paintKey(engine().global<GarageView>().count);
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    ProgressStore store(engine());
    if (!store.Contains(key)) {
        if (const Material* own = renderer != nullptr ? renderer->materialAt(matNumber) : nullptr) {
            store.WriteString(key, ColorToHex(toColor32(own->color)));
        }
    }
    applyStoredPaint(engine(), key, renderer, matNumber);
}

std::string hexColorGetter::ColorToHex(Color32 color) const {
    return paintHex(color, displayAlpha);
}

}  // namespace cs
