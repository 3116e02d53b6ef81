#pragma once

namespace cs {

// Stops libasound from printing its own error lines on standard error (on a machine without a
// sound card it prints eight while SDL looks for one); the game says in one line of its own that
// it plays silently. Does nothing where the game is built without ALSA.
void silenceAlsaErrors();

}  // namespace cs
