/*
 * Reports a failed assertion and ends the process.
 */
#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace cs {

void assertionFailed(std::string_view what, std::string_view object) {
    // The precision arguments bound each text, since a string_view need not end in a null.
    std::fprintf(stderr, "carstunts: assertion failed: %.*s (%.*s)\n",
                 static_cast<int>(what.size()), what.data(), static_cast<int>(object.size()),
                 object.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace cs
