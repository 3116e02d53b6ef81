#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace cs {

// A race hint that slows the game while it waits for the player: if the player has not acted
// on it within `seconds` of real time, it is put away and the slow motion ends with it, so a
// player who misses it does not drive the rest of the run slowed under it.
class HintTimeout : public Behaviour<HintTimeout> {
  public:
    using Behaviour::Behaviour;
    float seconds = 6.0f;
    float slowMotion = 0.3f;  // the time scale the hint runs under

    void OnEnable() override;

  private:
    Routine expire(int showing);
    int showing_ = 0;  // counts the times it was shown: a wait outlived by a later showing ends
};

}  // namespace cs
