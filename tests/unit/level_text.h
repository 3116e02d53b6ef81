#pragma once

// Levels written inline in a test as level-file JSON, read and built as the game does.
#include <gtest/gtest.h>

#include <string_view>
#include <variant>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scenes/levels/LevelParser.h"
#include "scenes/levels/TrackBuilder.h"

namespace cs::test {

// The level `text` describes; a text the parser refuses fails the test with the field and why.
inline LevelDescription levelFromText(std::string_view text) {
    auto read = readLevel(text);
    EXPECT_TRUE(std::holds_alternative<LevelDescription>(read))
        << std::get<LevelProblem>(read).field << ": " << std::get<LevelProblem>(read).why;
    return std::holds_alternative<LevelDescription>(read) ? std::get<LevelDescription>(read)
                                                          : LevelDescription{};
}

// `level` built under a root named "level" in a scene loaded into `engine`, one frame run.
inline GameObject& loadBuiltLevel(Engine& engine, const LevelDescription& level) {
    engine.scenes().registerScene(
        "Level", [level](Scene& scene) { buildLevel(scene.createObject("level"), level); });
    engine.scenes().LoadScene("Level");
    engine.step();
    return *engine.scenes().activeScene()->find("level", false);
}

}  // namespace cs::test
