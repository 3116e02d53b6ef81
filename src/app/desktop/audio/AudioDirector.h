#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/desktop/audio/AudioMixer.h"
#include "app/desktop/audio/SynthClips.h"

namespace cs {

// One audio source of the running scenes, as it stands this frame.
struct SourceView {
    std::uint64_t key = 0;  // the same for the source's whole life, never 0
    bool active = true;     // on an active object and enabled
    std::string_view clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playing = false;
    std::uint64_t plays = 0;     // Play calls so far
    std::uint64_t oneShots = 0;  // PlayOneShot calls so far
    std::string_view lastOneShot;
};

// The player's car: its speed as a share of its top speed, and its own source's settings.
struct EngineView {
    float speedShare = 0.0f;
    float volume = 1.0f;
    bool mute = false;
};

// Everything that decides what is heard this frame.
struct AudioScene {
    double seconds = 0.0;       // real time, for spacing out repeated one-shots
    bool paused = false;        // the engine's global audio pause
    float effectsLevel = 1.0f;  // the game's sound and music settings, 0 to 1
    float musicLevel = 1.0f;
    std::span<const SourceView> sources;
    std::optional<EngineView> engine;  // none: no car is driving
};

// Turns the sources' state into voices, frame by frame: loops run while their source plays,
// every new Play of a plain source and every new one-shot sounds once (a clip repeated within
// kOneShotGap sounds only the first time), mute and the game's settings silence what they cover,
// and the global pause holds everything. One music source is heard at a time: the one that
// started last.
class AudioDirector {
  public:
    using Log = std::function<void(std::string)>;
    // The owner key of the engine hum's voice, one no source key takes.
    static constexpr std::uint64_t kHumOwner = ~std::uint64_t{0};
    // One clip starts as a one-shot at most once in this many seconds: the payout tally asks for
    // one every frame, which would pile up into a roar. Quicker repeats are skipped.
    static constexpr double kOneShotGap = 0.08;

    AudioDirector(const SynthClips& clips, Log log);
    void direct(const AudioScene& scene, AudioMixer& mixer);

  private:
    struct Memory {
        std::uint64_t plays = 0;
        std::uint64_t oneShots = 0;
        std::uint64_t frame = 0;         // the last frame the source was seen
        std::uint64_t playingSince = 0;  // the frame its current play began; 0 when stopped
    };
    struct FrameState {
        double seconds;
        bool paused;
        float effects;
        float music;
        float of(ClipId id) const;
    };

    std::uint64_t chooseMusic(std::span<const SourceView> sources);
    void play(const SourceView& source, const Memory& before, const FrameState& state, bool heard,
              AudioMixer& mixer);
    void fireOneShot(const SourceView& source, const FrameState& state, AudioMixer& mixer);
    void driveEngine(const std::optional<EngineView>& engine, const FrameState& state,
                     AudioMixer& mixer);
    void forgetGone(AudioMixer& mixer);
    std::optional<ClipId> clipFor(std::string_view name);

    const SynthClips& clips_;
    Log log_;
    std::unordered_map<std::uint64_t, Memory> memory_;
    std::set<std::string, std::less<>> unknownNames_;
    std::array<double, kClipCount> lastOneShot_{};  // when each clip last started as one
    std::uint64_t frame_ = 0;
};

// A source's level: nothing when muted, else its volume up to the settings' level.
float sourceGain(float volume, bool mute, float settingsLevel);

}  // namespace cs
