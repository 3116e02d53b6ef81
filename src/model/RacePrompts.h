#pragma once

#include "model/SaveRecord.h"

namespace cs {

// The one-off prompts of the race's panels: the "Next" offer after level 2, the "like the
// game?" panel and the rate-us panel, each a stored flag.
class RacePrompts : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    int nextOffer() const;
    void setNextOffer(int flag);
    int likePanel() const;
    void setLikePanel(int flag);
    int rateUs() const;
    void setRateUs(int flag);
    // The flags a fresh save starts with, each written when absent.
    void openFirstRun();
};

}  // namespace cs
