#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "garage/UpgradeStats.h"
#include "model/Garage.h"

namespace cs {

// The level pips of every stat and car: entry L of a car's array is the image shown at level L
// (0 to 4), and each affordable press of a stat button moves it on.
class UpgradeLevelInc : public Behaviour<UpgradeLevelInc> {
  public:
    using Behaviour::Behaviour;

    using PipArrays = std::array<std::vector<Ref<GameObject>>, kCarCount>;
    // speedLevel[3] is the pip row of car 3's speed; set in the scene.
    PipArrays speedLevel, nitroLevel, accelLevel, strLevel;

    void Start() override;

    void SpeedClick(int number) { levelUp(Stat::Speed, number); }
    void NitroClick(int number) { levelUp(Stat::Nitro, number); }
    void AccelClick(int number) { levelUp(Stat::Accel, number); }
    void StrClick(int number) { levelUp(Stat::Steering, number); }

  private:
    void seedLevels();
    void showStored(Stat stat);
    void levelUp(Stat stat, int car);
    std::vector<Ref<GameObject>>* pips(Stat stat, int car);
};

}  // namespace cs
