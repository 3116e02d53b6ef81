/*
 * Computes the game's sounds as sample buffers when SynthClips is constructed, so playing one
 * needs no files. Most generators fill a silent buffer, either sample by sample or by adding
 * tones, and then normalise it to a peak chosen for that sound. The buffers are made for one
 * sample rate and the mixer does not convert, so that rate must match the output's.
 */
#include "app/desktop/audio/SynthClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/desktop/audio/SynthMusic.h"
#include "app/desktop/audio/SynthTone.h"
#include "app/desktop/audio/SynthWaves.h"

namespace cs {

namespace {

using synth::Tone;
using synth::Wave;

// A short bright tick with a touch of noise, for buttons.
PcmClip click(int rate) {
    PcmClip clip{synth::silence(rate, 0.04f)};
    synth::Noise noise(7u);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // The sine takes its phase in cycles, not radians, so 1800 * t is an 1800 Hz tone.
        clip.samples[i] = synth::pluck(t, 0.0005f, 0.006f) *
                          (0.7f * synth::sine(1800.0 * t) + 0.3f * noise.next());
    }
    synth::normalise(clip.samples, 0.6f);
    return clip;
}

// Two quick square-wave notes, a fourth apart.
PcmClip coin(int rate) {
    PcmClip clip{synth::silence(rate, 0.42f)};
    synth::addTone(clip.samples, rate,
                   Tone{0.0f, 0.07f, synth::noteHertz(83), Wave::Square, 0.3f, 1.0f}, false);
    // Starts as the first note ends, and 0.07 + 0.35 s exactly fills the 0.42 s buffer.
    synth::addTone(clip.samples, rate,
                   Tone{0.07f, 0.35f, synth::noteHertz(88), Wave::Square, 0.3f, 0.12f}, false);
    return clip;
}

// Rushing air whose brightness swells and settles, over a rising turbo whistle.
PcmClip nitro(int rate) {
    constexpr float kLength = 1.2f;
    PcmClip clip{synth::silence(rate, kLength)};
    synth::Noise noise(11u);
    float low = 0.0f;
    float lower = 0.0f;
    double whistle = 0.0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float sweep = std::sin(synth::kTwoPi * 0.5f * t / kLength);  // 0, up to 1, down
        // Climbs from 300 to 3500 Hz at the middle of the clip, 0.6 s, and falls back.
        const float cutoff = 300.0f + 3200.0f * sweep;
        // Turns the cutoff into the share of the gap a one-pole low-pass closes per sample: at
        // 44.1 kHz about 0.04 for 300 Hz and 0.39 for 3500 Hz.
        const float k = 1.0f - std::exp(-synth::kTwoPi * cutoff / static_cast<float>(rate));
        low += k * (noise.next() - low);
        // A much slower follower of the same signal; subtracting it below takes out the rumble and
        // leaves a band of noise.
        lower += 0.02f * (low - lower);
        // The phase is summed step by step because the pitch glides from 600 to 1500 Hz;
        // multiplying the current pitch by the time would sweep too far.
        whistle += (600.0 + 900.0 * t / kLength) / rate;
        const float level = std::min(1.0f, t / 0.12f) * synth::tailFade(t, kLength, 0.45f);
        clip.samples[i] = level * ((low - lower) + 0.06f * synth::sine(whistle));
    }
    synth::normalise(clip.samples, 0.55f);
    return clip;
}

// Up an arpeggio to a held chord.
PcmClip fanfare(int rate) {
    PcmClip clip{synth::silence(rate, 1.5f)};
    constexpr float kNote = 0.12f;
    int i = 0;
    for (int note : {72, 76, 79}) {
        // The notes start at 0, 0.12 and 0.24 s and last 95% of their slot, which leaves a small
        // gap between them.
        synth::addTone(clip.samples, rate,
                       {kNote * static_cast<float>(i++), kNote * 0.95f, synth::noteHertz(note),
                        Wave::Pulse25, 0.22f, 1.0f},
                       false);
    }
    for (int note : {84, 79, 76}) {
        // The chord enters at 0.36 s and ends at 1.46 s, inside the 1.5 s buffer. The top note
        // gets a brighter wave and more level, so it leads.
        synth::addTone(
            clip.samples, rate,
            {kNote * 3.0f, 1.1f, synth::noteHertz(note),
             note == 84 ? Wave::Pulse25 : Wave::Triangle, note == 84 ? 0.22f : 0.18f, 0.5f},
            false);
    }
    synth::normalise(clip.samples, 0.7f);
    return clip;
}

// A bell: inharmonic partials that die away at different speeds, struck twice.
PcmClip chime(int rate) {
    PcmClip clip{synth::silence(rate, 1.1f)};
    constexpr std::array<float, 3> kPartials{1.0f, 2.76f, 5.4f};
    constexpr std::array<float, 3> kLevels{0.3f, 0.14f, 0.07f};
    constexpr std::array<float, 3> kDecays{0.35f, 0.16f, 0.07f};
    for (const auto& [start, note] : {std::pair{0.0f, 88}, std::pair{0.08f, 95}}) {
        for (std::size_t p = 0; p < kPartials.size(); ++p) {
            // Six tones in all, three partials per strike; the second strike ends at 1.08 s,
            // within the 1.1 s buffer.
            synth::addTone(clip.samples, rate,
                           {start, 1.0f, synth::noteHertz(note) * kPartials[p], Wave::Sine,
                            kLevels[p], kDecays[p]},
                           false);
        }
    }
    synth::normalise(clip.samples, 0.6f);
    return clip;
}

// A whole number of engine cycles, so the loop is seamless: a buzzy low tone whose firing
// pulses every second cycle.
PcmClip engineHum(int rate) {
    // Rounded to whole samples so that a cycle ends on a sample boundary; the pitch shifts
    // slightly for it.
    const int period =
        static_cast<int>(std::lround(static_cast<float>(rate) / SynthClips::kHumHertz));
    // The cycle count must stay even: the firing wave spans two cycles, so 16 hold 8 whole ones,
    // while an odd count would break it at the seam.
    PcmClip clip{std::vector<float>(static_cast<std::size_t>(period) * 16, 0.0f)};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double cycle = static_cast<double>(i) / period;
        float tone = 0.0f;
        for (int n = 1; n <= 8; ++n) {
            // Eight harmonics at level 1/n approximate a sawtooth, which gives the buzz.
            tone += synth::sine(cycle * n) / static_cast<float>(n);
        }
        // Swings between 0.5 and 1, so the tone throbs but does not drop out.
        const float firing = 0.75f + 0.25f * synth::sine(cycle * 0.5);
        clip.samples[i] = tone * firing;
    }
    synth::normalise(clip.samples, 0.6f);
    return clip;
}

}  // namespace

SynthClips::SynthClips(int sampleRate) : sampleRate_(sampleRate) {
    // Slots are indexed by ClipId, so a new id needs its own line here or its clip stays unfilled.
    clips_[static_cast<std::size_t>(ClipId::Click)] = click(sampleRate);
    clips_[static_cast<std::size_t>(ClipId::Coin)] = coin(sampleRate);
    clips_[static_cast<std::size_t>(ClipId::Nitro)] = nitro(sampleRate);
    clips_[static_cast<std::size_t>(ClipId::Fanfare)] = fanfare(sampleRate);
    clips_[static_cast<std::size_t>(ClipId::Chime)] = chime(sampleRate);
    clips_[static_cast<std::size_t>(ClipId::Music)] = synthMusicLoop(sampleRate);
    clips_[static_cast<std::size_t>(ClipId::EngineHum)] = engineHum(sampleRate);
}

}  // namespace cs
