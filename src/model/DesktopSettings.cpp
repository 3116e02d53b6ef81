/*
 * Reads and writes the desktop options, supplying a default wherever the save has no usable value.
 * Driving keys go through a table that pairs each action with its save key, label and default
 * name, and setDrivingKey swaps keys between actions to avoid a clash.
 */
#include "model/DesktopSettings.h"

#include "model/Keys.h"

namespace cs {

namespace {

// Rows follow the order of DrivingAction, since rowOf indexes by the enumerator's value. A new
// action needs its row at the same place and a higher kDrivingActionCount.
constexpr std::array<DrivingKeyRow, kDrivingActionCount> kDrivingKeyRows{{
    {DrivingAction::SteerLeft, keys::KeySteerLeft, "Steer left", "Left"},
    {DrivingAction::SteerRight, keys::KeySteerRight, "Steer right", "Right"},
    {DrivingAction::Gas, keys::KeyGas, "Gas", "Up"},
    {DrivingAction::Brake, keys::KeyBrake, "Brake", "Down"},
    {DrivingAction::Nitro, keys::KeyNitro, "Nitro", "Space"},
    {DrivingAction::LookBack, keys::KeyLookBack, "Look back", "C"},
    {DrivingAction::Pause, keys::KeyPause, "Pause", "Escape"},
}};

const DrivingKeyRow& rowOf(DrivingAction action) {
    return kDrivingKeyRows[static_cast<std::size_t>(action)];
}

}  // namespace

const std::array<DrivingKeyRow, kDrivingActionCount>& drivingKeyRows() {
    return kDrivingKeyRows;
}

TouchControlsMode DesktopSettings::touchControls() const {
    const int stored = store_.ReadInt(keys::TouchControls);
    // The range test comes before the cast, so a stored 7 never becomes an enumerator that does
    // not exist. An absent key reads as 0, which is Automatic as well.
    const bool known = stored >= static_cast<int>(TouchControlsMode::Automatic) &&
                       stored <= static_cast<int>(TouchControlsMode::Never);
    return known ? static_cast<TouchControlsMode>(stored) : TouchControlsMode::Automatic;
}
void DesktopSettings::setTouchControls(TouchControlsMode mode) {
    store_.WriteInt(keys::TouchControls, static_cast<int>(mode));
}

bool DesktopSettings::fullScreen() const {
    return store_.ReadInt(keys::FullScreen) == 1;
}
void DesktopSettings::setFullScreen(bool on) {
    store_.WriteInt(keys::FullScreen, on ? 1 : 0);
}

bool DesktopSettings::vsync() const {
    // An absent key would read as 0 and so as off, hence the presence test that makes on the
    // default.
    return !store_.Contains(keys::VSync) || store_.ReadInt(keys::VSync) == 1;
}
void DesktopSettings::setVSync(bool on) {
    store_.WriteInt(keys::VSync, on ? 1 : 0);
}

std::string DesktopSettings::drivingKey(DrivingAction action) const {
    const DrivingKeyRow& row = rowOf(action);
    const std::string chosen = store_.ReadString(row.key);
    return chosen.empty() ? std::string(row.defaultName) : chosen;
}

void DesktopSettings::setDrivingKey(DrivingAction action, const std::string& keyName) {
    // The old key is read before any write because it is what the displaced action receives. With
    // the defaults, putting SteerLeft on "Right" first writes "Left" to SteerRight, then "Right"
    // to SteerLeft.
    const std::string old = drivingKey(action);
    if (old == keyName) {
        return;
    }
    for (const DrivingKeyRow& other : kDrivingKeyRows) {
        if (other.action != action && drivingKey(other.action) == keyName) {
            store_.WriteString(other.key, old);
        }
    }
    store_.WriteString(rowOf(action).key, keyName);
}

void DesktopSettings::resetDrivingKeys() {
    for (const DrivingKeyRow& row : kDrivingKeyRows) {
        // A key the save lacks already reads as its default, so it needs no write.
        if (store_.Contains(row.key)) {
            store_.WriteString(row.key, std::string(row.defaultName));
        }
    }
}

}  // namespace cs
