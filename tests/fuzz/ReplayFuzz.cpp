// Replay files: any bytes give a replay or the reason they are none, never a crash; a replay
// they give is written and read back as it was.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "engine/replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using cs::fuzz::require;
    std::string problem;
    const auto replay = cs::decodeReplay(std::span(data, size), problem);
    require(replay.has_value() == problem.empty(), "a refused file is given its reason");
    if (!replay) {
        return 0;
    }
    require(replay->frames.size() <= cs::kMostReplayFrames, "a replay has a bounded length");
    std::string again;
    const auto back = cs::decodeReplay(cs::encodeReplay(*replay), again);
    require(back.has_value(), "a replay read is written back readable");
    require(back->frames == replay->frames && back->result == replay->result &&
                back->tuning == replay->tuning && back->seed == replay->seed &&
                back->level == replay->level && back->car == replay->car &&
                back->impossible == replay->impossible,
            "a replay read is written back as it was");
    return 0;
}
