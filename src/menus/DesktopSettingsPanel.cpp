/*
 * Changes one desktop setting per press and redraws the labels from the saved settings. Rebinding
 * a key spans two calls: waitForKey notes the action in waiting_ and captures the keyboard through
 * MenuFocus, and take receives the key, releases the capture and saves. closeKeys ends a wait that
 * was never answered.
 */
#include "menus/DesktopSettingsPanel.h"

#include "engine/Engine.h"
#include "engine/MenuFocus.h"
#include "engine/OptionalRefs.h"

namespace cs {

namespace {

const char* touchControlsLabel(TouchControlsMode mode) {
    switch (mode) {
        case TouchControlsMode::Always:
            return "Always";
        case TouchControlsMode::Never:
            return "Never";
        default:
            return "Automatic";
    }
}

void label(const Ref<Button>& button, std::string text) {
    if (Button* shown = button.get()) {
        shown->label = std::move(text);
    }
}

}  // namespace

void DesktopSettingsPanel::nextTouchControls() {
    DesktopSettings settings(engine());
    // Cycles through three modes by enum value: 2 goes back to 0.
    const int next = (static_cast<int>(settings.touchControls()) + 1) % 3;
    settings.setTouchControls(static_cast<TouchControlsMode>(next));
    refresh();
}

void DesktopSettingsPanel::toggleDisplay() {
    DesktopSettings settings(engine());
    settings.setFullScreen(!settings.fullScreen());
    refresh();
}

void DesktopSettingsPanel::toggleVSync() {
    DesktopSettings settings(engine());
    settings.setVSync(!settings.vsync());
    refresh();
}

void DesktopSettingsPanel::openKeys() {
    setActive(keysPanel, true);
    refresh();
}

void DesktopSettingsPanel::closeKeys() {
    // The capture calls back into take, which reads waiting_, so the capture must not outlive the
    // wait.
    if (waiting_) {
        engine().global<MenuFocus>().release();
        waiting_.reset();
    }
    // A row's label may still read "Press a key" here; openKeys redraws it before the next use.
    setActive(keysPanel, false);
}

void DesktopSettingsPanel::waitForKey(DrivingAction action) {
    waiting_ = action;
    engine().global<MenuFocus>().capture(this, [this](const std::string& key) { take(key); });
    refresh();
}

void DesktopSettingsPanel::take(const std::string& keyName) {
    if (keyName.empty()) {
        return;  // a key without a name cannot be saved: the row keeps waiting
    }
    engine().global<MenuFocus>().release();
    // Copied out first because the reset empties waiting_.
    const DrivingAction action = *waiting_;
    waiting_.reset();
    if (keyName != "Escape") {
        DesktopSettings(engine()).setDrivingKey(action, keyName);
    }
    refresh();
}

void DesktopSettingsPanel::defaultKeys() {
    DesktopSettings(engine()).resetDrivingKeys();
    refresh();
}

void DesktopSettingsPanel::refresh() {
    const DesktopSettings settings(engine());
    label(touchControls, touchControlsLabel(settings.touchControls()));
    label(display, settings.fullScreen() ? "Full screen" : "Window");
    label(vsync, settings.vsync() ? "On" : "Off");
    for (const DrivingKeyRow& row : drivingKeyRows()) {
        // False for all rows while waiting_ is empty.
        const bool asked = waiting_ == row.action;
        // keyRows is indexed by the action's value, whatever order drivingKeyRows uses.
        label(keyRows[static_cast<std::size_t>(row.action)],
              asked ? "Press a key" : settings.drivingKey(row.action));
    }
}

}  // namespace cs
