#pragma once

namespace cs {

class Engine;

// Values that live for the whole process and cross scene changes without being saved; each
// starts at 0 with the process. They are kept by the engine, so two games share none.
struct ProgramValues {
    int selectedLevel = 0;  // level lists: the level handed on by a finished race
    int Loading_Index = 0;  // race loading overlay: which panel it shows (0 to 3)
    int coins = 0;          // race: payout of the finished level
    int coinCollector = 0;  // race: coins picked up in this run
};

ProgramValues& programValues(Engine& engine);

}  // namespace cs
