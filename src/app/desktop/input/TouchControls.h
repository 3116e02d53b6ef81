#pragma once

#include <vector>

#include "engine/Input.h"
#include "engine/WidgetLayout.h"
#include "model/DesktopSettings.h"

namespace cs {

// Whether the on-screen driving controls show: in the automatic mode while the pointer (the
// mouse or a touch) was the last device the player used, not while the keyboard or a gamepad
// was.
bool touchControlsShown(TouchControlsMode mode, InputDevice lastDevice);

// Takes the driving controls, and whatever hangs below them, out of `placed`: neither drawn nor
// under the pointer.
void removeTouchControls(std::vector<PlacedWidget>& placed);

}  // namespace cs
