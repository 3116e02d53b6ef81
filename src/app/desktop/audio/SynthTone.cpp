/*
 * Turns notes and drum hits into samples added to a caller's buffer. Tones and drums each supply a
 * function of time since their own start, and a shared loop calls it once per sample and handles
 * the buffer's end. Sounds accumulate, so overlapping ones mix, and the buffer must already have
 * its full length: nothing here grows it. Normalising belongs after the last sound.
 */
#include "app/desktop/audio/SynthTone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/desktop/audio/SynthWaves.h"

namespace cs::synth {

namespace {

constexpr float kAttack = 0.003f;   // seconds
constexpr float kRelease = 0.012f;  // seconds

// The pulses have their average removed, so their peaks differ: the quarter pulse swings between
// 1.5 and -0.5, the eighth between 1.75 and -0.25. A tone's amplitude is thus a scale, not its
// highest sample.
float wave(Wave shape, double phase) {
    switch (shape) {
        case Wave::Square:
            return pulse(phase, 0.5f);
        case Wave::Pulse25:
            return pulse(phase, 0.25f);
        case Wave::Pulse12:
            return pulse(phase, 0.125f);
        case Wave::Triangle:
            return triangle(phase);
        case Wave::Sine:
            return sine(phase);
    }
    // Reached only by a value outside the enum. With no default case, the compiler can warn when a
    // new shape is not handled.
    return 0.0f;
}

// Rounds to the nearest sample. The time must not be negative, since the result is unsigned and
// would become a huge index.
std::size_t sampleAt(int sampleRate, float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate)));
}

// Writes `count` samples of `voice(time)` from `first` on, wrapping or cutting at the end.
template <class Voice>
void render(std::vector<float>& out, int sampleRate, std::size_t first, std::size_t count,
            bool wrap, Voice&& voice) {
    // The modulo below would divide by zero on an empty buffer.
    if (out.empty()) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) {
                return;
            }
            // In a buffer of 100 samples, a sound from 95 on puts its eleventh sample at 105 % 100
            // = 5. The modulo also copes with a sound longer than the whole buffer.
            at %= out.size();
        }
        // The voice is called once per sample, in order, which the drums need because their noise
        // and filter carry state from one call to the next.
        out[at] += voice(static_cast<float>(i) / static_cast<float>(sampleRate));
    }
}

}  // namespace

void addTone(std::vector<float>& out, int sampleRate, const Tone& tone, bool wrap) {
    render(out, sampleRate, sampleAt(sampleRate, tone.start), sampleAt(sampleRate, tone.length),
           wrap, [&](float t) {
               // The fade brings the level to zero at the tone's end, where a bare exponential
               // would stop abruptly and click. A tone of 0.46 s starts fading at 0.448 s.
               const float level = pluck(t, kAttack, tone.decay) *
                                   tailFade(t, tone.length, kRelease) * tone.amplitude;
               return level * wave(tone.wave, static_cast<double>(tone.hertz) * t);
           });
}

void addDrum(std::vector<float>& out, int sampleRate, Drum drum, float start, float amplitude) {
    // The seed comes from the start in milliseconds, so hits at different times vary while the
    // same hit repeats exactly. A start of 0.5 s adds 500 to the constant.
    Noise noise(0x5eedu + static_cast<std::uint32_t>(start * 1000.0f));
    float smooth = 0.0f;
    const std::size_t first = sampleAt(sampleRate, start);
    switch (drum) {
        case Drum::Kick:
            render(out, sampleRate, first, sampleAt(sampleRate, 0.18f), true, [&](float t) {
                // The pitch falls from 130 Hz to 45 Hz; the phase is its integral.
                const float phase = 45.0f * t + (85.0f * 0.03f) * (1.0f - std::exp(-t / 0.03f));
                // The sine takes its phase in cycles, not radians, so the integral of the pitch
                // goes in as it is.
                return amplitude * pluck(t, 0.001f, 0.07f) * sine(phase);
            });
            break;
        case Drum::Snare:
            render(out, sampleRate, first, sampleAt(sampleRate, 0.16f), true, [&](float t) {
                return amplitude * pluck(t, 0.001f, 0.05f) *
                       (0.8f * noise.next() + 0.3f * triangle(190.0f * t));
            });
            break;
        case Drum::HiHat:
            render(out, sampleRate, first, sampleAt(sampleRate, 0.05f), true, [&](float t) {
                // White noise less its low-passed part: only the hiss is left.
                const float white = noise.next();
                // The filter moves three tenths of the way to each new sample. From 0, a white
                // value of 1 makes smooth 0.3 and leaves 0.7 to be heard.
                smooth += 0.3f * (white - smooth);
                return amplitude * pluck(t, 0.0005f, 0.012f) * (white - smooth);
            });
            break;
    }
}

void normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent or empty buffer has no peak to scale from, and dividing by zero would spoil the
    // samples.
    if (loudest <= 0.0f) {
        return;
    }
    // Quiet buffers are raised as well as loud ones lowered: a loudest sample of 1.1 with a peak
    // of 0.55 gives a scale of 0.5.
    const float scale = peak / loudest;
    for (float& sample : samples) {
        sample *= scale;
    }
}

std::vector<float> silence(int sampleRate, float seconds) {
    return std::vector<float>(sampleAt(sampleRate, seconds), 0.0f);
}

}  // namespace cs::synth
