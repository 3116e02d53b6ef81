#pragma once

#include "engine/Component.h"
#include "engine/PersistentSingleton.h"

namespace cs {

// The reward manager's class-wide value: which reward the next completed rewarded video pays
// (1 to 4 the free-coin offers, 5 the doubling of a finished level's payout). Never cleared.
struct RewardManagerStatics {
    int RewardType = 0;
};

// Pays the reward of a rewarded video watched to its end.
class RewardManager : public Behaviour<RewardManager>, public PersistentSingleton<RewardManager> {
  public:
    using Behaviour::Behaviour;

    static RewardManager* Instance(Engine& engine) { return PersistentSingleton::Instance(engine); }
    static int& RewardType(Engine& engine) {
        return engine.global<RewardManagerStatics>().RewardType;
    }

    // The free-coin offer whose video is pending (0 or 1 each).
    int is3000 = 0;
    int is5000 = 0;
    int is10000 = 0;
    int is20000 = 0;

    void Awake() override;
    // Pays the pending reward of type RewardType.
    void ManageAllRewards();

  private:
    void countOfferVideo(int offer);
    void payDoubling();

    int abFreeCash1 = 0;
    int abFreeCash2 = 0;
    int abFreeCash3 = 0;
    int abFreeCash4 = 0;
    int abFreeTime = 0;
};

}  // namespace cs
