// Level files: any text reads to a level or to one problem naming its field (only text that is
// not a JSON object names none), never a crash or an escaping exception; a level it accepts builds,
// with its spawn, its finish and a driving line.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "race/TrackWaypoints.h"
#include "scenes/levels/LevelParser.h"
#include "scenes/levels/TrackBuilder.h"

namespace {

using cs::fuzz::require;

void checkBuilds(const cs::LevelDescription& level) {
    cs::Engine engine;
    cs::GameObject* root = nullptr;
    engine.scenes().registerScene("Level", [&](cs::Scene& scene) {
        root = &scene.createObject("level");
        cs::buildLevel(*root, level);
    });
    engine.scenes().LoadScene("Level");
    engine.step();
    require(root != nullptr && root->findChild("SpawnPoint") != nullptr, "a level has a spawn");
    const cs::Vec3 spawn = root->findChild("SpawnPoint")->transform().localPosition();
    require(std::isfinite(spawn.x) && std::isfinite(spawn.y) && std::isfinite(spawn.z),
            "the spawn stands somewhere");
    require(engine.scenes().findWithTag("Finish") != nullptr, "a level has a finish");
    const cs::GameObject* line = root->findChild("Waypoints");
    require(line != nullptr && line->GetComponent<cs::TrackWaypoints>()->size() >= 2,
            "a level has a driving line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = cs::readLevel(cs::fuzz::asText(data, size));
    if (const auto* problem = std::get_if<cs::LevelProblem>(&read)) {
        require(!problem->why.empty(), "a problem says what is wrong");
        require(!problem->field.empty() || problem->why.rfind("not JSON", 0) == 0 ||
                    problem->why.rfind("not a JSON object", 0) == 0,
                "a problem names its field, unless the text is not a JSON object");
        return 0;
    }
    checkBuilds(std::get<cs::LevelDescription>(read));
    return 0;
}
