#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// One free-coin offer: how many videos it takes and what it pays.
struct FreeCashOffer {
    int number;  // 1 to 4: its reward type
    int videosNeeded;
    int coins;
    std::string_view popupText;
};

// What the four offers share: the button handler, the counter on show and the payout.
class FreeCashBase : public Component {
  public:
    FreeCashBase(GameObject& owner, const FreeCashOffer& offer)
        : Component(owner), offer_(&offer) {}

    int ad = 0;  // 1 during the 5 s after the offer paid
    Ref<Text> AdsText;
    Ref<GameObject> FreeCashPopup;
    Ref<Text> FreeCashText;

    void OnEnable() override;

  protected:
    // The offer's button: marks it pending and asks for a rewarded video.
    void watchAd();
    // Pays a full counter, then shows the counter.
    void checkCounter();

  private:
    const FreeCashOffer* offer_;
};

// Offer 1: 3 videos pay 3000 (counted under "AdsIncrement2000").
class FreeCash1 : public Behaviour<FreeCash1, FreeCashBase> {
  public:
    explicit FreeCash1(GameObject& owner);
    void WatchAdFor2000() { watchAd(); }
    void LateUpdate() override { checkCounter(); }
};

// Offer 2: 5 videos pay 5000.
class FreeCash2 : public Behaviour<FreeCash2, FreeCashBase> {
  public:
    explicit FreeCash2(GameObject& owner);
    void WatchAdFor5000() { watchAd(); }
    void LateUpdate() override { checkCounter(); }
};

// Offer 3: 10 videos pay 15000.
class FreeCash3 : public Behaviour<FreeCash3, FreeCashBase> {
  public:
    explicit FreeCash3(GameObject& owner);
    void WatchAdFor15000() { watchAd(); }
    void Update() override { checkCounter(); }
};

// Offer 4: 20 videos pay 50000.
class FreeCash4 : public Behaviour<FreeCash4, FreeCashBase> {
  public:
    explicit FreeCash4(GameObject& owner);
    void WatchAdFor50000() { watchAd(); }
    void Update() override { checkCounter(); }
};

// Closes the payout pop-up.
class FreeCashScript : public Behaviour<FreeCashScript> {
  public:
    using Behaviour::Behaviour;
    Ref<GameObject> FreeCashPopup;
    void CloseFreeCashPopup();
};

}  // namespace cs
