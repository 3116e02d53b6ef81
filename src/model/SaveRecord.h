#pragma once

#include "model/ProgressStore.h"

namespace cs {

// What every object of the model stands on: the save it reads and writes. The objects are cheap
// views, made where they are needed, from the engine or from a store already at hand.
class SaveRecord {
  public:
    explicit SaveRecord(Engine& engine) : store_(engine) {}
    explicit SaveRecord(ProgressStore store) : store_(store) {}

  protected:
    ProgressStore store_;
};

}  // namespace cs
