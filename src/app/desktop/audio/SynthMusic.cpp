/*
 * Builds a 16-second music loop by adding notes and drum hits into one buffer. Fixed tables give
 * MIDI note numbers and the code turns their positions into start times in seconds. The
 * accompaniment goes in bar by bar, then the melody across the whole loop, and both add to what is
 * already there. Scaling to the final level comes last, because it has to see the sum of all the
 * layers.
 */
#include "app/desktop/audio/SynthMusic.h"

#include <array>
#include <cstddef>

#include "app/desktop/audio/SynthTone.h"
#include "app/desktop/audio/SynthWaves.h"

namespace cs {

namespace {

// The other times derive from this one: a bar is 16 * 0.125 = 2 s and the eight bars last 16 s.
constexpr float kStep = 0.125f;  // one sixteenth at 120 beats a minute
constexpr int kBars = 8;
constexpr int kStepsPerBar = 16;
constexpr float kBar = kStep * kStepsPerBar;

constexpr int kHold = 0;  // in the melody: the note before goes on

struct Chord {
    int root;                  // the bass note
    std::array<int, 4> tones;  // what the arpeggio runs over
};
// One chord a bar, so the four run twice in the loop. The numbers are MIDI notes, as noteHertz
// takes them.
constexpr std::array<Chord, 4> kChords{{
    {48, {60, 64, 67, 72}},  // C
    {45, {57, 60, 64, 69}},  // Am
    {41, {53, 57, 60, 65}},  // F
    {43, {55, 59, 62, 67}},  // G
}};

// Eighth notes, eight a bar.
constexpr std::array<int, kBars * 8> kMelody{
    76, 79,    84,    79,    76, kHold, 74, 76,     //
    72, 76,    81,    76,    72, kHold, 71, 72,     //
    69, 72,    77,    81,    79, 77,    76, 74,     //
    74, kHold, 79,    kHold, 71, kHold, 74, kHold,  //
    76, 79,    84,    86,    88, kHold, 86, 84,     //
    81, kHold, 76,    kHold, 84, kHold, 81, kHold,  //
    77, 81,    84,    81,    79, 77,    76, 77,     //
    79, kHold, kHold, kHold, 74, kHold, 71, kHold,  //
};

// Indices into Chord::tones, so each must stay within 0 to 3. The eight steps are half a bar: over
// C they give 60, 64, 67, 72, 67, 64, 67, 64.
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 3, 2, 1, 2, 1};

void addMelody(std::vector<float>& out, int sampleRate) {
    for (std::size_t i = 0; i < kMelody.size(); ++i) {
        if (kMelody[i] == kHold) {
            // The note before has already counted this hold into its length.
            continue;
        }
        std::size_t held = 1;
        while (i + held < kMelody.size() && kMelody[i + held] == kHold) {
            ++held;
        }
        // An entry lasts two steps, and the 0.92 leaves a short gap before the next note. In the
        // first bar, 76 followed by one hold has held = 2 and sounds for 2 * 0.125 * 2 * 0.92 =
        // 0.46 s of its 0.5 s.
        const float length = 2.0f * kStep * static_cast<float>(held) * 0.92f;
        synth::addTone(out, sampleRate,
                       {2.0f * kStep * static_cast<float>(i), length, synth::noteHertz(kMelody[i]),
                        synth::Wave::Pulse25, 0.16f, 0.45f},
                       true);
    }
}

void addBar(std::vector<float>& out, int sampleRate, int bar) {
    const Chord& chord = kChords[static_cast<std::size_t>(bar % 4)];
    const float start = kBar * static_cast<float>(bar);
    for (int step = 0; step < kStepsPerBar; ++step) {
        const float at = start + kStep * static_cast<float>(step);
        const int tone = chord.tones[kArpeggio[static_cast<std::size_t>(step % 8)]];
        synth::addTone(
            out, sampleRate,
            {at, kStep * 0.9f, synth::noteHertz(tone), synth::Wave::Pulse12, 0.05f, 0.07f}, true);
        if (step % 2 == 0) {
            // The bass plays on even steps and jumps an octave up on every second one: over C it
            // goes 48, 60, 48, 60. At 1.8 steps long, each note stops just before the next begins.
            const int bass = chord.root + (step % 4 == 2 ? 12 : 0);
            synth::addTone(
                out, sampleRate,
                {at, kStep * 1.8f, synth::noteHertz(bass), synth::Wave::Triangle, 0.32f, 0.35f},
                true);
        }
        // The tests run from the rarest step to the commonest, so each even step gets one drum:
        // the kick on 0 and 8, the snare on 4 and 12, the hi-hat on 2, 6, 10 and 14.
        if (step % 8 == 0) {
            synth::addDrum(out, sampleRate, synth::Drum::Kick, at, 0.5f);
        } else if (step % 8 == 4) {
            synth::addDrum(out, sampleRate, synth::Drum::Snare, at, 0.2f);
        } else if (step % 2 == 0) {
            synth::addDrum(out, sampleRate, synth::Drum::HiHat, at, 0.12f);
        }
    }
}

}  // namespace

PcmClip synthMusicLoop(int sampleRate) {
    PcmClip music{synth::silence(sampleRate, kBar * kBars)};
    for (int bar = 0; bar < kBars; ++bar) {
        addBar(music.samples, sampleRate, bar);
    }
    addMelody(music.samples, sampleRate);
    // The layers overlap and their sum has no fixed bound, so the level is set once here; anything
    // added afterwards could exceed 0.55.
    synth::normalise(music.samples, 0.55f);
    return music;
}

}  // namespace cs
