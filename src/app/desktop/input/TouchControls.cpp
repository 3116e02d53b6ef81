/*
 * Decides whether the on-screen driving controls show, and strips them from the placed widgets
 * while keeping the others in order.
 */
#include "app/desktop/input/TouchControls.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace cs {

namespace {

// Looks at the object itself and then each parent up to the root, so one marked widget covers the
// whole tree below its object.
bool belowTouchControl(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (const auto& component : at->components()) {
            const auto* widget = dynamic_cast<const Widget*>(component.get());
            if (widget != nullptr && widget->touchControl) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool touchControlsShown(TouchControlsMode mode, InputDevice lastDevice) {
    switch (mode) {
        case TouchControlsMode::Always:
            return true;
        case TouchControlsMode::Never:
            return false;
        default:
            return lastDevice == InputDevice::Pointer;
    }
}

void removeTouchControls(std::vector<PlacedWidget>& placed) {
    std::erase_if(placed, [](const PlacedWidget& one) {
        return belowTouchControl(one.widget->gameObject());
    });
}

}  // namespace cs
