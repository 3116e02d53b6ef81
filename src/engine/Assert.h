#pragma once

#include <string_view>

namespace cs {

// Prints "carstunts: assertion failed: WHAT (OBJECT)" to standard error and aborts.
[[noreturn]] void assertionFailed(std::string_view what, std::string_view object);

}  // namespace cs

// Misuse of the engine by the game's own code: debug builds stop at once, naming what went wrong
// and the object it went wrong with. Release builds (NDEBUG) evaluate nothing and carry on as
// they always did, so only programming mistakes may be asserted, never what a script, a save or
// a player can cause.
#ifdef NDEBUG
#define CARSTUNTS_ASSERT(condition, what, object) static_cast<void>(0)
#else
#define CARSTUNTS_ASSERT(condition, what, object) \
    ((condition) ? static_cast<void>(0) : ::cs::assertionFailed((what), (object)))
#endif
