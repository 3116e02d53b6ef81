#pragma once

namespace cs {

class Engine;

// Whether the engine is in a race under way: past its intro, neither finished nor failed.
bool raceUnderWay(Engine& engine);

}  // namespace cs
