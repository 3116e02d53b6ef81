#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Widgets.h"

namespace cs {

struct LevelRecord;

// The records screen: a row for every level, GT 1 to 15 then impossible 1 to 15, each showing
// the level's best time, its stars, the car and the date, or that the level has none.
class RecordsList : public Behaviour<RecordsList> {
  public:
    using Behaviour::Behaviour;

    std::vector<Ref<Text>> rows;  // set in the scene, in that order

    void Start() override;
    void backBtn();
};

// A row: "GT 1   24.98 s   3 stars   car 1   2026-12-24 18:30", or "GT 1   no record".
std::string recordRow(bool impossible, int level, const LevelRecord* record);

}  // namespace cs
