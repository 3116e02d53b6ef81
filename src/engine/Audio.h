#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace cs {

// The engine's audio state: the global pause and what the sources have asked to play.
class AudioSystem {
  public:
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    std::uint64_t playCount() const { return plays_; }
    void notePlay() { ++plays_; }

  private:
    bool paused_ = false;
    std::uint64_t plays_ = 0;
};

// A sound source on a game object: one clip to play or loop, plus one-shot clips.
class AudioSource : public Behaviour<AudioSource> {
  public:
    using Behaviour::Behaviour;

    std::string clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop() { playing_ = false; }
    void PlayOneShot(const std::string& oneShotClip);
    bool isPlaying() const { return playing_; }
    // Play calls so far: each one restarts a clip that does not loop.
    std::uint64_t playCount() const { return plays_; }
    // The last clip started by PlayOneShot, for tests and the desktop mixer.
    const std::string& lastOneShot() const { return lastOneShot_; }
    std::uint64_t oneShotCount() const { return oneShots_; }

    void Awake() override;

  private:
    bool playing_ = false;
    std::uint64_t plays_ = 0;
    std::string lastOneShot_;
    std::uint64_t oneShots_ = 0;
};

}  // namespace cs
