#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace cs {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class DeviceOrientation { Unknown, Portrait, LandscapeLeft, FaceUp };

// What the player last used: a pointer (the mouse or a touch), the keyboard or a gamepad.
enum class InputDevice { Pointer, Keyboard, Gamepad };

// What the player's hands and the device's sensors say this frame. The host fills it before the
// frame; components read it.
class Input {
  public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

    // Named axes ("Horizontal", "Vertical", "Mouse X"); an unknown axis reads 0.
    float GetAxis(std::string_view name) const;
    void setAxis(std::string name, float value) { axes_[std::move(name)] = value; }

    // Keys by name ("Escape", "Return", "Left", "Space", "A") that went down since the last frame.
    bool keyDown(std::string_view name) const;
    void setKeysDown(std::vector<std::string> keys) { keysDown_ = std::move(keys); }

    Vec3 acceleration() const { return acceleration_; }
    void setAcceleration(Vec3 a) { acceleration_ = a; }
    DeviceOrientation deviceOrientation() const { return orientation_; }
    void setDeviceOrientation(DeviceOrientation o) { orientation_ = o; }
    // The screen's orientation by name: "Landscape" or "Portrait" ("Unknown" when flat).
    std::string_view screenOrientationName() const;

    InputDevice lastDevice() const { return lastDevice_; }
    void setLastDevice(InputDevice device) { lastDevice_ = device; }

  private:
    std::vector<Touch> touches_;
    std::vector<std::string> keysDown_;
    std::map<std::string, float, std::less<>> axes_;
    Vec3 acceleration_{};
    DeviceOrientation orientation_ = DeviceOrientation::LandscapeLeft;
    InputDevice lastDevice_ = InputDevice::Pointer;
};

}  // namespace cs
