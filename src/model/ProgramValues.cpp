/*
 * Hands out the engine's own instance by reference, so a change made by one caller is seen by the
 * next.
 */
#include "model/ProgramValues.h"

#include "engine/Engine.h"

namespace cs {

ProgramValues& programValues(Engine& engine) {
    return engine.global<ProgramValues>();
}

}  // namespace cs
