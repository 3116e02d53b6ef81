#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/SaveRecord.h"

namespace cs {

// When the on-screen driving controls show: with the pointer (the last device the player used
// decides), always or never.
enum class TouchControlsMode : int { Automatic = 0, Always = 1, Never = 2 };

// The driving controls the player can put on keys of their choice.
enum class DrivingAction : int { SteerLeft, SteerRight, Gas, Brake, Nitro, LookBack, Pause };
inline constexpr int kDrivingActionCount = 7;

struct DrivingKeyRow {
    DrivingAction action;
    std::string_view key;          // where the save keeps it
    std::string_view label;        // the settings row's text
    std::string_view defaultName;  // the key it starts on, as the keyboard names it
};
const std::array<DrivingKeyRow, kDrivingActionCount>& drivingKeyRows();

// The settings a desktop player expects: the touch controls, the window's full screen and
// vertical sync, and the driving keys.
class DesktopSettings : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    TouchControlsMode touchControls() const;  // a stored value out of range is Automatic
    void setTouchControls(TouchControlsMode mode);

    bool fullScreen() const;  // off until chosen
    void setFullScreen(bool on);
    bool vsync() const;  // on until switched off
    void setVSync(bool on);

    // The key's name; its default until the player chose another.
    std::string drivingKey(DrivingAction action) const;
    // Puts `action` on `keyName`; an action that had that key takes `action`'s old one, so no
    // key drives two things.
    void setDrivingKey(DrivingAction action, const std::string& keyName);
    // Every driving key back on its default.
    void resetDrivingKeys();
};

}  // namespace cs
