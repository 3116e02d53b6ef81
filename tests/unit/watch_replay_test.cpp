// "Watch replay" as the host plays it headless: the run plays again in a race of its own, the
// game's session untouched, and the game's log says in one line whether it ended as recorded.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/host/DrivenRun.h"
#include "app/host/GameSession.h"
#include "app/host/ReplayRun.h"
#include "app/host/WatchedReplay.h"
#include "engine/replay/ControlSteps.h"
#include "race/WatchReplay.h"

namespace cs {
namespace {

// Three seconds of full throttle on GT level 2, steering a little right after the first.
Replay throttleRun() {
    Replay run;
    run.level = 2;
    for (int frame = 0; frame < 180; ++frame) {
        ControlSteps steps;
        steps.throttle = kControlSteps;
        steps.steer = frame < 60 ? 0 : kControlSteps / 8;
        run.frames.push_back(steps);
    }
    return run;
}

class WatchReplayTest : public ::testing::Test {
  protected:
    static SessionOptions inMemory() {
        SessionOptions options;
        options.memorySave = true;
        return options;
    }

    // The log lines of the game from "replay: " on, since the last call.
    std::vector<std::string> replayLines() {
        std::vector<std::string> lines;
        for (const TranscriptEntry& entry : game.engine().transcript().entries()) {
            if (entry.kind == TranscriptKind::Log && entry.text.starts_with("replay: ")) {
                lines.push_back(entry.text);
            }
        }
        game.engine().transcript().mark();
        return lines;
    }

    GameSession game{inMemory()};
};

TEST_F(WatchReplayTest, ARunEndsAsRecordedOrTheLogSaysHowItDiffers) {
    Replay run = throttleRun();
    run.result.time = 1.0f;  // not what it came to
    watchReplayHeadless(game, run);
    std::vector<std::string> lines = replayLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "replay: watching gt-02 again, 180 frames");
    EXPECT_TRUE(
        lines[1].starts_with("replay: gt-02: the run did not end as recorded: recorded "
                             "not finished at 1.000 s, 0 stars, 0 resets; played again "
                             "not finished at "))
        << lines[1];
    EXPECT_TRUE(lines[1].ends_with(", the car elsewhere")) << lines[1];

    // What it came to, as the same frames driven once more, is what it is watched to.
    std::ostringstream err;
    const std::unique_ptr<DrivenRun> driven =
        DrivenRun::start(replayedOptions(run), game.levels(), err);
    ASSERT_NE(driven, nullptr) << err.str();
    run.result = playToEnd(*driven, run);
    watchReplayHeadless(game, run);
    lines = replayLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("replay: gt-02: the run ended as recorded: not finished at"))
        << lines[1];
}

TEST_F(WatchReplayTest, TheRaceAsksOnceAndTheSessionTakesItAfterTheFrame) {
    game.engine().global<WatchReplayRequest>().run = throttleRun();
    int watched = 0;
    game.watchReplaysWith([&watched](const Replay& run) {
        EXPECT_EQ(run.frames.size(), 180u);
        ++watched;
    });
    game.frame();
    game.frame();
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(takeWatchReplayRequest(game.engine()));
}

}  // namespace
}  // namespace cs
