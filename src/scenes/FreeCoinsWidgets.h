#pragma once

namespace cs {

class GameObject;

// The four free-coin offers, their counters and the shared payout pop-up, built into `panel`:
// buttons "WatchAdFor2000", "WatchAdFor5000", "WatchAdFor15000", "WatchAdFor50000"; counters
// "AdsText1".."AdsText4"; pop-up "FreeCashPopup" with "FreeCashText" and "CloseFreeCashPopup".
void addFreeCoinOffers(GameObject& panel);

}  // namespace cs
