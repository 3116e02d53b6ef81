#pragma once

#include <array>

namespace cs {

// What a first-time player sees of the road: the car against the driving line and the line on
// ahead (as the driver interface's telemetry gives it).
struct NoviceView {
    double speed = 0;      // m/s along the car
    double heading = 0;    // degrees from the line's direction, positive right
    double offset = 0;     // metres right of the line
    double halfWidth = 0;  // of the road here
    struct Ahead {
        double d = 0, turn = 0, halfWidth = 0;
        bool gap = false;
    };
    std::array<Ahead, 4> ahead{};
};

// Digital keys, as a person presses them.
struct NoviceKeys {
    int steer = 0;  // -1, 0 or 1
    bool throttle = false;
    bool brake = false;
};

// A careful first-time player: it slows for the bends and narrow decks it sees coming, lines
// the car up with the road and taps the steering keys. `now` is what it saw a reaction time
// ago and `before` what it saw a few frames earlier still (so it sees the car turning);
// `caution` (1 at first, less after a failed attempt) scales the speeds it aims for;
// `steerDebt` carries the part of a key tap not made yet, from one frame to the next.
NoviceKeys noviceKeys(const NoviceView& now, const NoviceView& before, double caution,
                      double& steerDebt);

// Frames of reaction (250 ms at 60 a second), and between the two sights.
inline constexpr int kNoviceReactionFrames = 15;
inline constexpr int kNoviceTurnSeenOver = 5;

}  // namespace cs
