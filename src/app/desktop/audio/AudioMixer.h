#pragma once

#include <array>
#include <cstdint>

#include "app/desktop/audio/SynthClips.h"

namespace cs {

// What a voice plays and who owns it. An owner (not 0) is a key the caller picks, so it can
// find, retune and stop its voices later; owner 0 marks a fire-and-forget one-shot.
struct VoiceStart {
    const PcmClip* clip = nullptr;
    float gain = 1.0f;
    float rate = 1.0f;  // playback speed: 2 is an octave up
    bool loop = false;
    std::uint64_t owner = 0;
};

// Sums a small pool of voices into float output. Mixing never allocates, so it can run in the
// sound card's callback; every other call belongs to the thread that owns the mixer and must not
// run at the same time as mix (the audio device holds its callback off around them).
class AudioMixer {
  public:
    static constexpr int kVoices = 24;

    // False when every voice is busy with a loop; otherwise the oldest one-shot gives way.
    bool start(const VoiceStart& voice);
    // Stopped voices fade out over one mixed buffer, so they end without a click.
    void stop(std::uint64_t owner);
    void stopAll();
    // New gain and rate for the owner's voices; false when it has none.
    bool retune(std::uint64_t owner, float gain, float rate);
    bool playing(std::uint64_t owner) const;
    // While paused, mix writes silence and no voice moves on.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    int activeVoices() const;

    // Fills `frames` frames of `channels` interleaved samples, each clamped to -1..1.
    void mix(float* out, int frames, int channels);

  private:
    struct Voice {
        const PcmClip* clip = nullptr;
        double position = 0.0;
        float gain = 0.0f;  // the level reached so far; moves to `target` over one buffer
        float target = 0.0f;
        float rate = 1.0f;
        bool loop = false;
        bool releasing = false;
        std::uint64_t owner = 0;
        std::uint64_t startedAt = 0;
    };
    static constexpr int kChunk = 512;

    Voice* freeVoice();
    void mixChunk(int frames);
    static void mixVoice(Voice& voice, float* sum, int frames);

    std::array<Voice, kVoices> voices_{};
    std::array<float, kChunk> sum_{};
    std::uint64_t starts_ = 0;
    bool paused_ = false;
};

}  // namespace cs
