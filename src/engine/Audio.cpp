/*
 * Tracks what sources were asked to play, counting per source and engine-wide; no sound is
 * produced here.
 */
#include "engine/Audio.h"

#include "engine/Engine.h"

namespace cs {

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Play() {
    playing_ = true;
    ++plays_;
    engine().audio().notePlay();
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
    lastOneShot_ = oneShotClip;
    // One-shots leave `playing_` and `plays_` alone.
    ++oneShots_;
    engine().audio().notePlay();
}

}  // namespace cs
