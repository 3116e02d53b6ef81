#pragma once

#include "model/SaveRecord.h"

namespace cs {

// The videos watched towards each of the four free-coin offers (offer 1 to 4).
class FreeCoinCounters : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    int watched(int offer) const;
    void setWatched(int offer, int videos);
    bool has(int offer) const;
};

}  // namespace cs
