#pragma once

namespace cs {

class Engine;

// The panel of the race's loading overlay, chosen by what the race is leaving for.
enum class LoadingPanel : int { Menu = 0, Finish = 1, Pause = 2, Crash = 3 };

// Values that live for the whole process and cross scene changes without being saved; each
// starts at 0 with the process. They are kept by the engine, so two games share none.
struct ProgramValues {
    int selectedLevel = 0;  // level lists: the level handed on by a finished race
    int Loading_Index = 0;  // race loading overlay: the LoadingPanel it shows
    int coins = 0;          // race: payout of the finished level
    int coinCollector = 0;  // race: coins picked up in this run
};

ProgramValues& programValues(Engine& engine);

inline void chooseLoadingPanel(Engine& engine, LoadingPanel panel) {
    programValues(engine).Loading_Index = static_cast<int>(panel);
}

}  // namespace cs
