#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

// Small building blocks for synthesising the game's sounds: oscillators, envelopes, noise.
namespace cs::synth {

inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The frequency of a MIDI note number (69 is A4, 440 Hz).
inline float noteHertz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

// `phase` counts cycles; only its fraction matters.
inline float fraction(double phase) {
    return static_cast<float>(phase - std::floor(phase));
}
// A pulse wave less its average, so a narrow pulse adds no offset that thumps at each note.
inline float pulse(double phase, float duty) {
    return (fraction(phase) < duty ? 1.0f : -1.0f) - (2.0f * duty - 1.0f);
}
inline float triangle(double phase) {
    return 4.0f * std::abs(fraction(phase) - 0.5f) - 1.0f;
}
inline float sine(double phase) {
    return std::sin(kTwoPi * fraction(phase));
}

// A linear attack into an exponential decay; `time` and the durations in seconds.
inline float pluck(float time, float attack, float decay) {
    if (time < 0.0f) {
        return 0.0f;
    }
    if (time < attack) {
        return time / attack;
    }
    return std::exp(-(time - attack) / decay);
}

// A fade to zero over the last `tail` seconds of a sound `length` seconds long.
inline float tailFade(float time, float length, float tail) {
    const float left = length - time;
    return left >= tail ? 1.0f : (left <= 0.0f ? 0.0f : left / tail);
}

// Repeatable white noise, -1 to 1, so every run sounds the same.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

}  // namespace cs::synth
