#pragma once

#include "engine/Component.h"

namespace cs {

// Writes every car's stock tuning, prices, range texts, purchase counts and bar fills the first
// time the game runs, all in one commit, while the save does not hold car 0's top speed.
class UpgardePrefrenceSetter : public Behaviour<UpgardePrefrenceSetter> {
  public:
    using Behaviour::Behaviour;

    void Start() override;
    void UpgradCarPrefrenceSetting();
};

}  // namespace cs
