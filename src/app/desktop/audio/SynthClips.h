#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cs {

// One sound as mono float samples at the bank's sample rate, -1 to 1.
struct PcmClip {
    std::vector<float> samples;
};

// The sounds the desktop host can play; the game's clip names map onto these.
enum class ClipId : std::uint8_t {
    Click,
    Coin,
    Nitro,
    Fanfare,
    Chime,
    Music,
    EngineHum,
};
inline constexpr std::size_t kClipCount = 7;

// Every clip, made once at start-up by synthesis: nothing is loaded from disk.
class SynthClips {
  public:
    explicit SynthClips(int sampleRate);

    int sampleRate() const { return sampleRate_; }
    const PcmClip& clip(ClipId id) const { return clips_[static_cast<std::size_t>(id)]; }
    // The hum's pitch at playback rate 1, in hertz.
    static constexpr float kHumHertz = 55.0f;

  private:
    int sampleRate_;
    std::array<PcmClip, kClipCount> clips_;
};

}  // namespace cs
