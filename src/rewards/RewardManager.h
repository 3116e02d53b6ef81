#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/PersistentSingleton.h"

namespace cs {

// What a reward of type 5 pays into: the race being played, which claims it when it starts.
class DoublingClaim {
  public:
    // A finished run's doubling, or a failing run's revive, waits for its video.
    virtual bool hasPendingReward() const = 0;
    virtual bool grantPendingReward() = 0;

  protected:
    ~DoublingClaim() = default;
};

// The reward manager's class-wide values: which reward the next completed rewarded video pays
// (1 to 4 the free-coin offers, 5 the doubling of a finished level's payout), never cleared;
// and the live claim of a type-5 reward, none once its race is gone.
struct RewardManagerStatics {
    int RewardType = 0;
    std::function<DoublingClaim*()> doublingClaim;
};

// Pays the reward of a rewarded video watched to its end, as the ad manager reports it.
class RewardManager : public Behaviour<RewardManager>, public PersistentSingleton<RewardManager> {
  public:
    using Behaviour::Behaviour;

    static RewardManager* Instance(Engine& engine) { return PersistentSingleton::Instance(engine); }
    static int& RewardType(Engine& engine) {
        return engine.global<RewardManagerStatics>().RewardType;
    }
    // `claimant` takes type-5 rewards from now on, for as long as it lives.
    template <class T>
    static void claimDoubling(Engine& engine, Ref<T> claimant) {
        engine.global<RewardManagerStatics>().doublingClaim = [claimant]() -> DoublingClaim* {
            return claimant.get();
        };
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
    Event<>::Connection rewardEarned_;
};

}  // namespace cs
