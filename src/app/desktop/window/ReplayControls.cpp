/*
 * Builds the replay's bar of buttons and its status line, and translates clicks, keys and pad
 * buttons into the same ReplayCommand values. Nothing here carries a command out: that is left to
 * the caller, and show only reflects the pace and camera it is given. Speeds travel as an index
 * into kSpeedLabels, whichever input they come from.
 */
#include "app/desktop/window/ReplayControls.h"

#include <SDL.h>

#include "app/desktop/window/ReplayPace.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

using Kind = ReplayCommand::Kind;

// Indexed both by position in speeds_ and by the speed index of ReplayPace, so order and count
// must match the two.
constexpr const char* kSpeedLabels[] = {"0.25x", "0.5x", "1x", "2x", "4x"};
constexpr float kBarHeight = 120.0f;
constexpr float kButtonWidth = 170.0f;
constexpr float kButtonHeight = 80.0f;
constexpr float kButtonGap = 20.0f;

// The i-th of the bar's nine buttons, from the left, centred on the bar.
WidgetRect slot(int i) {
    // Buttons lie 190 apart: slot 0 is centred at -760, slot 4 at 0 and slot 8 at 760.
    const float pitch = kButtonWidth + kButtonGap;
    return at((static_cast<float>(i) - 4.0f) * pitch, 0, kButtonWidth, kButtonHeight);
}

Button& addControl(GameObject& bar, const char* name, std::string label, int i) {
    Button& button = addButton(bar, name, std::move(label), slot(i));
    button.keyFocus = false;
    return button;
}

}  // namespace

ReplayControls::ReplayControls(Engine& engine) {
    GameObject& root = engine.scenes().activeScene()->createObject("ReplayControls");
    GameObject& bar =
        addPanel(root, "ReplayBar", WidgetRect{{0.5f, 0.0f}, {0, 80}, {1880, kBarHeight}});
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        speeds_[i] = &addControl(bar, ("ReplaySpeed" + std::to_string(i)).c_str(), kSpeedLabels[i],
                                 static_cast<int>(i));
    }
    // The speeds fill slots 0 to 4, so these take 5 to 8.
    pause_ = &addControl(bar, "ReplayPause", "Pause", 5);
    restart_ = &addControl(bar, "ReplayRestart", "Restart", 6);
    camera_ = &addControl(bar, "ReplayCamera", "Camera", 7);
    done_ = &addControl(bar, "ReplayDone", "Done", 8);
    status_ = &addText(root, "ReplayStatus", "", WidgetRect{{0.0f, 0.0f}, {420, 175}, {760, 50}});
}

std::optional<ReplayCommand> ReplayControls::commandAt(const std::vector<PlacedWidget>& widgets,
                                                       Vec2 point) const {
    const Widget* target = pointerTarget(widgets, point);
    if (target == nullptr) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        // The speed already in use is not interactable (show sees to that), so a click on it
        // matches nothing and yields no command.
        if (target == speeds_[i].get() && speeds_[i]->interactable) {
            return ReplayCommand{Kind::Speed, static_cast<int>(i)};
        }
    }
    const std::pair<const Ref<Button>*, Kind> others[] = {{&pause_, Kind::Pause},
                                                          {&restart_, Kind::Restart},
                                                          {&camera_, Kind::Camera},
                                                          {&done_, Kind::Done}};
    for (const auto& [button, kind] : others) {
        // These four are matched without asking whether they are interactable; show leaves that
        // flag alone for them.
        if (target == button->get()) {
            return ReplayCommand{kind};
        }
    }
    return std::nullopt;
}

void ReplayControls::show(const ReplayPace& pace, bool orbiting) {
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        speeds_[i]->interactable = static_cast<int>(i) != pace.speedIndex();
    }
    // The label names what a press would do next, while the status line tells the present state.
    pause_->label = pace.paused() ? "Resume" : "Pause";
    status_->text =
        std::string("Replay  ") + kSpeedLabels[pace.speedIndex()] +
        (pace.paused() ? ", paused" : "") +
        (orbiting ? "  -  orbit camera: drag to turn, wheel to zoom" : "  -  chase camera");
}

std::optional<ReplayCommand> replayCommandOfKey(int sdlKey) {
    // SDL's digit keycodes are consecutive, so key 3 gives index 2, which is 1x.
    if (sdlKey >= SDLK_1 && sdlKey <= SDLK_5) {
        return ReplayCommand{Kind::Speed, sdlKey - SDLK_1};
    }
    switch (sdlKey) {
        case SDLK_SPACE:
            return ReplayCommand{Kind::Pause};
        case SDLK_r:
            return ReplayCommand{Kind::Restart};
        case SDLK_c:
            return ReplayCommand{Kind::Camera};
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
            return ReplayCommand{Kind::Done};
        default:
            return std::nullopt;
    }
}

std::optional<ReplayCommand> replayCommandOfPad(int sdlButton, int speedIndex) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            // Relative to the current speed and not clamped here: from index 0 this gives -1, and
            // the right shoulder gives 5 from index 4.
            return ReplayCommand{Kind::Speed, speedIndex - 1};
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return ReplayCommand{Kind::Speed, speedIndex + 1};
        case SDL_CONTROLLER_BUTTON_A:
            return ReplayCommand{Kind::Pause};
        case SDL_CONTROLLER_BUTTON_X:
            return ReplayCommand{Kind::Camera};
        case SDL_CONTROLLER_BUTTON_Y:
            return ReplayCommand{Kind::Restart};
        case SDL_CONTROLLER_BUTTON_B:
            return ReplayCommand{Kind::Done};
        default:
            return std::nullopt;
    }
}

}  // namespace cs
