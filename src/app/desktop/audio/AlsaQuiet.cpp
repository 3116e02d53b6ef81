/*
 * Swaps libasound's error handler for one that discards the message, so failures print nothing;
 * without ALSA the call is empty.
 */
#include "app/desktop/audio/AlsaQuiet.h"

#ifdef CARSTUNTS_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

namespace cs {

#ifdef CARSTUNTS_HAS_ALSA

namespace {

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceAlsaErrors() {
    snd_lib_error_set_handler(&dropAlsaError);
}

#else

void silenceAlsaErrors() {}

#endif

}  // namespace cs
