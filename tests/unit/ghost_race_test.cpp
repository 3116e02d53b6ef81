// The ghost in a race: a record's ghost races the next run of its level, the HUD gives the gap
// at the checkpoints, and the player's own run is the same to the bit with the ghost on or off.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/host/DriveRun.h"
#include "app/host/GameSession.h"
#include "engine/Widgets.h"
#include "model/Settings.h"
#include "race/Autopilot.h"
#include "race/GamePlayController.h"
#include "race/GhostCar.h"
#include "race/GhostLoading.h"
#include "race/NoviceDriver.h"
#include "race/RaceRecords.h"
#include "support/TempFolder.h"
#include "vehicle/RaycastCar.h"

namespace cs {
namespace {

constexpr int kMostFrames = 120 * 60;

struct RaceSeen {
    bool finished = false;
    bool ghostRacing = false;
    std::vector<Vec3> carPositions;  // every frame's
    std::vector<std::string> gaps;   // each gap as it was first shown
    float mostGhostAlpha = -1;       // over the frames the ghost was shown; -1: never shown
};

float ghostAlpha(const GhostCar& ghost) {
    const GameObject* model = ghost.model.get();
    if (model == nullptr || !model->activeInHierarchy()) {
        return -1;
    }
    std::vector<MeshRenderer*> renderers;
    model->GetComponentsInChildren(renderers);
    return renderers.empty() ? -1 : renderers.front()->material->color.a;
}

// GT level 1 on a game keeping its records in `folder`, driven by the autopilot or the novice.
RaceSeen race(const std::filesystem::path& folder, bool autopilot, bool ghostOn) {
    SessionOptions options;
    options.memorySave = true;
    GameSession session(options);
    Engine& engine = session.engine();
    engine.global<RaceRecordsFolder>().folder = folder;
    engine.global<ShippedGhostsFolder>().folder.reset();  // the record's ghost only
    Settings(engine).setGhost(ghostOn);
    std::ostringstream err;
    GameObject* car = startDrivenLevel(session, DriveOptions{}, err);
    EXPECT_NE(car, nullptr) << err.str();
    RaceSeen seen;
    if (car == nullptr) {
        return seen;
    }
    car->GetComponent<RaycastCar>()->externalInput = false;
    if (autopilot) {
        car->AddComponent<Autopilot>();
    } else {
        car->AddComponent<NoviceDriver>();
    }
    const GhostCar* ghost = engine.scenes().findObjectOfType<GhostCar>();
    const Text* gap = ghost != nullptr ? ghost->gap.get() : nullptr;
    bool gapShown = false;
    for (int frame = 0; frame < kMostFrames && !seen.finished; ++frame) {
        session.frame();
        seen.carPositions.push_back(car->transform().position());
        seen.finished = GamePlayController::instance(engine)->isWin;
        if (ghost != nullptr) {
            seen.mostGhostAlpha = std::max(seen.mostGhostAlpha, ghostAlpha(*ghost));
        }
        const bool shown = gap != nullptr && gap->gameObject().activeInHierarchy();
        if (shown && !gapShown) {
            seen.gaps.push_back(gap->text);
        }
        gapShown = shown;
    }
    for (int frame = 0; frame < 10; ++frame) {
        session.frame();  // the gap at the finish
        const bool shown = gap != nullptr && gap->gameObject().activeInHierarchy();
        if (shown && !gapShown) {
            seen.gaps.push_back(gap->text);
        }
        gapShown = shown;
    }
    seen.ghostRacing = ghost != nullptr && ghost->racing();
    return seen;
}

TEST(GhostRaceTest, ARecordsGhostRacesTheNextRunWithoutTouchingIt) {
    const test::TempFolder folder("carstunts-ghost");
    ASSERT_FALSE(folder.path().empty());
    const RaceSeen first = race(folder.path(), true, true);
    ASSERT_TRUE(first.finished);
    EXPECT_FALSE(first.ghostRacing) << "no record yet";
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "records" / "gt-01.ghost"));

    const RaceSeen on = race(folder.path(), false, true);
    const RaceSeen off = race(folder.path(), false, false);
    EXPECT_TRUE(on.ghostRacing);
    EXPECT_FALSE(off.ghostRacing);
    EXPECT_TRUE(off.gaps.empty());
    ASSERT_TRUE(on.finished);
    EXPECT_TRUE(on.carPositions == off.carPositions) << "the ghost moved the player's car";
    ASSERT_GE(on.gaps.size(), 2u) << "a checkpoint and the finish";
    for (const std::string& gap : on.gaps) {
        EXPECT_EQ(gap.front(), '+') << "the novice is slower than the autopilot: " << gap;
        EXPECT_EQ(std::string_view(gap).substr(gap.size() - 2), " s") << gap;
    }
    EXPECT_GT(on.mostGhostAlpha, 0.0f) << "the ghost was seen apart from the novice";
}

// The same run raced against its own ghost: the two cars are one all the way, so the ghost never
// shows inside the player's car, and every gap reads level.
TEST(GhostRaceTest, AGhostOnThePlayersCarFadesAndItsGapsReadLevel) {
    const test::TempFolder folder("carstunts-ghost");
    ASSERT_FALSE(folder.path().empty());
    ASSERT_TRUE(race(folder.path(), true, true).finished);
    const RaceSeen again = race(folder.path(), true, true);
    ASSERT_TRUE(again.ghostRacing);
    EXPECT_EQ(again.mostGhostAlpha, 0.0f);
    ASSERT_GE(again.gaps.size(), 2u) << "a checkpoint and the finish";
    for (const std::string& gap : again.gaps) {
        EXPECT_EQ(gap, "0.0 s");
    }
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

TEST(GhostRaceTest, ABrokenGhostIsOneLineInTheLogAndTheRaceGoesOnWithout) {
    const test::TempFolder folder("carstunts-ghost");
    ASSERT_FALSE(folder.path().empty());
    std::filesystem::create_directories(folder.path() / "records");
    std::ofstream(folder.path() / "records" / "gt-01.ghost") << "CSGHOST1 and then nothing";
    SessionOptions options;
    options.memorySave = true;
    GameSession session(options);
    Engine& engine = session.engine();
    engine.global<RaceRecordsFolder>().folder = folder.path();
    engine.global<ShippedGhostsFolder>().folder.reset();
    std::ostringstream err;
    ASSERT_NE(startDrivenLevel(session, DriveOptions{}, err), nullptr) << err.str();
    for (int frame = 0; frame < 30; ++frame) {
        session.frame();
    }
    int lines = 0;
    for (const TranscriptEntry& entry : engine.transcript().entries()) {
        if (entry.text.starts_with("ghost: ")) {
            ++lines;
            EXPECT_NE(entry.text.find("gt-01.ghost: truncated: "), std::string::npos) << entry.text;
            EXPECT_TRUE(entry.text.ends_with("; raced without it")) << entry.text;
        }
    }
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(engine.scenes().findObjectOfType<GhostCar>()->racing());
}

}  // namespace
}  // namespace cs
