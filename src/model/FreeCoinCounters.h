#pragma once

#include "model/ProgressStore.h"

namespace cs {

// The videos watched towards each of the four free-coin offers (offer 1 to 4).
class FreeCoinCounters {
  public:
    explicit FreeCoinCounters(Engine& engine) : store_(engine) {}
    explicit FreeCoinCounters(ProgressStore store) : store_(store) {}

    int watched(int offer) const;
    void setWatched(int offer, int videos);
    bool has(int offer) const;

  private:
    ProgressStore store_;
};

}  // namespace cs
