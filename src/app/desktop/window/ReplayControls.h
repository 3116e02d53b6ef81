#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/WidgetLayout.h"
#include "engine/Widgets.h"

namespace cs {

class Engine;
class ReplayPace;

// What a replay's viewer asks for, by a button of its bar or a key.
struct ReplayCommand {
    enum class Kind { Speed, Pause, Restart, Camera, Done };
    Kind kind;
    int speed = 0;  // for Speed: an index of kReplaySpeeds
};

// The replay's control bar along the bottom of the screen: a button for each speed (the one
// playing cannot be pressed), pause or resume, restart, the camera and done, with a line of what
// plays. Its widgets are objects of the run's running scene, which its drawing already shows;
// they are only drawn and pointed at, never stepped into the run.
class ReplayControls {
  public:
    explicit ReplayControls(Engine& engine);

    // The command of the button under a canvas point, as the widgets were placed.
    std::optional<ReplayCommand> commandAt(const std::vector<PlacedWidget>& widgets,
                                           Vec2 point) const;
    // The labels follow the pace and the camera.
    void show(const ReplayPace& pace, bool orbiting);

  private:
    std::array<Ref<Button>, 5> speeds_;
    Ref<Button> pause_, restart_, camera_, done_;
    Ref<Text> status_;
};

// The command a key stands for: 1 to 5 the speeds, Space pause, R restart, C the camera,
// Escape or Backspace done.
std::optional<ReplayCommand> replayCommandOfKey(int sdlKey);
// The command a gamepad button stands for, at the speed playing: the shoulders a speed slower
// or faster, A pause, X the camera, Y restart, B done.
std::optional<ReplayCommand> replayCommandOfPad(int sdlButton, int speedIndex);

}  // namespace cs
