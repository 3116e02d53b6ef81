#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "platform/GameConfig.h"

namespace cs {

// Who answers the sandbox services. A script answers by default: every outcome comes from its
// commands and nothing is drawn. Handed to the player (unscripted play, or a script's `ads fill
// auto`, `gpg player`, `dialog player`, `review player`), adverts fill as the configuration says
// and the services' screens are drawn in the window, answered by pressing their buttons.
struct SandboxControl {
    bool adsByPlayer = false;
    bool gamesByPlayer = false;
    bool dialogByPlayer = false;
    bool reviewByPlayer = false;
};

// Calls due after some seconds of the game's real time, run by the frame that reaches them.
class SandboxTimers {
  public:
    void after(double seconds, std::function<void()> call) {
        due_.emplace(now_ + seconds, std::move(call));
    }

    // Runs the calls due within the next `seconds`, earliest first (in the order they were asked
    // for on a tie); each runs at its own time, so a call it asks for counts from then.
    void advance(double seconds) {
        const double end = now_ + seconds;
        while (!due_.empty() && due_.begin()->first <= end) {
            now_ = std::max(now_, due_.begin()->first);
            std::function<void()> call = std::move(due_.begin()->second);
            due_.erase(due_.begin());
            call();
        }
        now_ = end;
    }

    double now() const { return now_; }

  private:
    double now_ = 0;
    std::multimap<double, std::function<void()>> due_;
};

// One network's fill while the player decides: what it is asked for arrives after the
// configured seconds, or never.
class SandboxAutoFill {
  public:
    SandboxAutoFill(const SandboxControl& control, SandboxTimers& timers, SandboxFill fill)
        : control_(control), timers_(timers), fill_(fill) {}

    bool active() const { return control_.adsByPlayer; }
    bool never() const { return fill_.never; }
    // Runs `filled` when the fill arrives; nothing for a network that never fills.
    void request(std::function<void()> filled) {
        if (!fill_.never) {
            timers_.after(fill_.seconds, std::move(filled));
        }
    }

  private:
    const SandboxControl& control_;
    SandboxTimers& timers_;
    SandboxFill fill_;
};

}  // namespace cs
