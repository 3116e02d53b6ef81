#pragma once

#include <vector>

// Notes and drum hits written into a sample buffer, for the synthesised clips.
namespace cs::synth {

enum class Wave { Square, Pulse25, Pulse12, Triangle, Sine };

struct Tone {
    float start = 0.0f;   // seconds
    float length = 0.0f;  // seconds, after which the note is silent
    float hertz = 440.0f;
    Wave wave = Wave::Square;
    float amplitude = 0.2f;
    float decay = 0.3f;  // seconds for the level to fall to a third
};

// Adds the tone into `out` at `sampleRate`. With `wrap`, what runs past the end continues at
// the start, so a loop plays seamlessly; without it the tail is cut.
void addTone(std::vector<float>& out, int sampleRate, const Tone& tone, bool wrap);

enum class Drum { Kick, Snare, HiHat };
void addDrum(std::vector<float>& out, int sampleRate, Drum drum, float start, float amplitude);

// Scales the buffer so its loudest sample reaches `peak`.
void normalise(std::vector<float>& samples, float peak);

// A buffer of silence `seconds` long.
std::vector<float> silence(int sampleRate, float seconds);

}  // namespace cs::synth
