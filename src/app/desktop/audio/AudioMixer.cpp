/*
 * Keeps a fixed pool of voices and sums them into one mono signal that is copied to the output
 * channels. The control calls mostly set targets and flags, and mixing carries them out: gains
 * glide to their target over a chunk, and released voices free their slot at its end. A null clip
 * marks a free slot, so code that looks at a voice checks that first.
 */
#include "app/desktop/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace cs {

bool AudioMixer::start(const VoiceStart& voice) {
    if (voice.clip == nullptr || voice.clip->samples.empty()) {
        return false;
    }
    // May hand back a one-shot that is still sounding; it is then overwritten and ends at once,
    // without a fade.
    Voice* slot = freeVoice();
    if (slot == nullptr) {
        return false;
    }
    // A loop swells in over the first buffer; a one-shot's attack is in its samples.
    *slot = Voice{voice.clip, 0.0,         voice.loop ? 0.0f : voice.gain,
                  voice.gain, voice.rate,  voice.loop,
                  false,      voice.owner, ++starts_};
    return true;
}

AudioMixer::Voice* AudioMixer::freeVoice() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (voice.clip == nullptr) {
            return &voice;
        }
        // Loops are passed over even while they fade out. startedAt grows with each start, so the
        // smallest value is the oldest voice.
        if (!voice.loop && (oldest == nullptr || voice.startedAt < oldest->startedAt)) {
            oldest = &voice;
        }
    }
    return oldest;
}

void AudioMixer::stop(std::uint64_t owner) {
    for (Voice& voice : voices_) {
        if (voice.clip != nullptr && voice.owner == owner) {
            // The slot stays taken until the next mixed chunk has faded it, so a voice started
            // right after a stop overlaps the old one's tail.
            voice.releasing = true;
            voice.target = 0.0f;
        }
    }
}

void AudioMixer::stopAll() {
    for (Voice& voice : voices_) {
        if (voice.clip != nullptr) {
            voice.releasing = true;
            voice.target = 0.0f;
        }
    }
}

bool AudioMixer::retune(std::uint64_t owner, float gain, float rate) {
    bool found = false;
    for (Voice& voice : voices_) {
        // A releasing voice does not count as found, which tells the caller to start a new one
        // instead of reviving a fading one.
        if (voice.clip != nullptr && !voice.releasing && voice.owner == owner) {
            voice.target = gain;
            voice.rate = rate;
            found = true;
        }
    }
    return found;
}

bool AudioMixer::playing(std::uint64_t owner) const {
    return std::any_of(voices_.begin(), voices_.end(), [owner](const Voice& voice) {
        return voice.clip != nullptr && !voice.releasing && voice.owner == owner;
    });
}

int AudioMixer::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& voice) {
        return voice.clip != nullptr && !voice.releasing;
    }));
}

void AudioMixer::mix(float* out, int frames, int channels) {
    if (paused_) {
        std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
        return;
    }
    for (int done = 0; done < frames;) {
        // 1300 frames are mixed as 512, 512 and 276, so the sum always fits sum_ and a chunk is
        // never empty.
        const int chunk = std::min(kChunk, frames - done);
        mixChunk(chunk);
        for (int i = 0; i < chunk; ++i) {
            const float sample = std::clamp(sum_[static_cast<std::size_t>(i)], -1.0f, 1.0f);
            std::fill_n(out + static_cast<std::ptrdiff_t>(done + i) * channels, channels, sample);
        }
        done += chunk;
    }
}

void AudioMixer::mixChunk(int frames) {
    std::fill_n(sum_.begin(), frames, 0.0f);
    for (Voice& voice : voices_) {
        if (voice.clip != nullptr) {
            mixVoice(voice, sum_.data(), frames);
        }
    }
}

void AudioMixer::mixVoice(Voice& voice, float* sum, int frames) {
    const std::vector<float>& samples = voice.clip->samples;
    const double length = static_cast<double>(samples.size());
    // Spreads the gain change evenly over the chunk. Needs frames above 0, which mix ensures.
    const float step = (voice.target - voice.gain) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        const auto at = static_cast<std::size_t>(voice.position);
        const float between = static_cast<float>(voice.position - static_cast<double>(at));
        // Past the last sample a loop blends towards its first one, while a one-shot holds its
        // last.
        const std::size_t next = at + 1 < samples.size() ? at + 1 : (voice.loop ? 0 : at);
        // Position 10.25 gives three quarters of sample 10 and one quarter of sample 11.
        const float sample = samples[at] + (samples[next] - samples[at]) * between;
        voice.gain += step;
        sum[i] += sample * voice.gain;
        voice.position += voice.rate;
        if (voice.position >= length) {
            if (!voice.loop) {
                voice.clip = nullptr;
                return;
            }
            // Keeps the overshoot so the loop stays in time: with length 100, position 101.5 goes
            // on at 1.5.
            voice.position = std::fmod(voice.position, length);
        }
    }
    // Removes the rounding error left by the many small steps.
    voice.gain = voice.target;
    if (voice.releasing) {
        voice.clip = nullptr;
    }
}

}  // namespace cs
