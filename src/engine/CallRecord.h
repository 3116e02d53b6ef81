#pragma once

#include <string>

#include "engine/Engine.h"

namespace cs {

// An operation the game asked of a manager or an outside service, as the transcript shows it:
// "AdManager.ShowSequence(2)".
inline void recordCall(Engine& engine, std::string operation) {
    engine.transcript().call(std::move(operation));
}

inline std::string withArgument(std::string operation, int argument) {
    return operation + "(" + std::to_string(argument) + ")";
}

}  // namespace cs
