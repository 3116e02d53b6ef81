#pragma once

#include "app/desktop/audio/SynthClips.h"

namespace cs {

// The background music: eight bars of a bright chiptune tune over C, Am, F and G, with a
// bass line and drums, that loops without a seam.
PcmClip synthMusicLoop(int sampleRate);

}  // namespace cs
