/*
 * Compares the state of the audio sources with what was remembered from the frame before, and
 * turns the differences into start, stop and retune calls on the mixer. A frame first settles
 * which music source may be heard, then handles the voice and one-shots of each source, then the
 * engine hum, and last drops the sources that were not listed. The memory is keyed by source, and
 * the same key owns the source's voice in the mixer.
 */
#include "app/desktop/audio/AudioDirector.h"

#include <algorithm>
#include <utility>

#include "app/desktop/audio/ClipNames.h"

namespace cs {

namespace {

// The hum idles low and quiet, and climbs in pitch and level with the car's speed.
constexpr float kHumLevel = 0.35f;
// Runs from 0.35 * 0.45 = 0.1575 at a standstill to 0.35 at full speed.
float humGain(float share) {
    return kHumLevel * (0.45f + 0.55f * share);
}
float humRate(float share) {
    return 0.7f + 1.3f * share;
}

// A count that went down gives 0 instead of wrapping round to a huge unsigned number.
std::uint64_t growth(std::uint64_t now, std::uint64_t before) {
    return now > before ? now - before : 0;
}

}  // namespace

float sourceGain(float volume, bool mute, float settingsLevel) {
    if (mute) {
        return 0.0f;
    }
    // The setting is a ceiling, not a factor: volume 0.8 under a level of 0.5 gives 0.5, not 0.4.
    return std::min(std::clamp(volume, 0.0f, 1.0f), std::clamp(settingsLevel, 0.0f, 1.0f));
}

float AudioDirector::FrameState::of(ClipId id) const {
    return id == ClipId::Music ? music : effects;
}

AudioDirector::AudioDirector(const SynthClips& clips, Log log)
    : clips_(clips), log_(std::move(log)) {
    // Starting one gap in the past lets a one-shot at second 0 through.
    lastOneShot_.fill(-kOneShotGap);
}

void AudioDirector::direct(const AudioScene& scene, AudioMixer& mixer) {
    // Counting up before use makes the first frame 1, which keeps 0 free to mean "stopped" in
    // playingSince.
    ++frame_;
    mixer.setPaused(scene.paused);
    const FrameState state{scene.seconds, scene.paused, scene.effectsLevel, scene.musicLevel};
    // Must run before the loop below, which overwrites the play counts that reveal a restart.
    const std::uint64_t music = chooseMusic(scene.sources);
    for (const SourceView& source : scene.sources) {
        Memory& memory = memory_[source.key];
        // A copy, since the next lines overwrite the counts that play and fireOneShot's condition
        // compare against.
        const Memory before = memory;
        memory.plays = source.plays;
        memory.oneShots = source.oneShots;
        memory.frame = frame_;
        const std::optional<ClipId> id = clipFor(source.clip);
        const bool heard = source.active && (!id || !isMusic(*id) || source.key == music);
        play(source, before, state, heard, mixer);
        if (source.active && growth(source.oneShots, before.oneShots) > 0) {
            fireOneShot(source, state, mixer);
        }
    }
    driveEngine(scene.engine, state, mixer);
    forgetGone(mixer);
}

// Marks when each source's current play began, and picks the audible music source that began
// last (the later one in the list on a tie).
std::uint64_t AudioDirector::chooseMusic(std::span<const SourceView> sources) {
    std::uint64_t chosen = 0;
    std::uint64_t chosenSince = 0;
    for (const SourceView& source : sources) {
        Memory& memory = memory_[source.key];
        const bool restarted = growth(source.plays, memory.plays) > 0;
        if (!source.playing || !source.active) {
            memory.playingSince = 0;
        } else if (memory.playingSince == 0 || restarted) {
            memory.playingSince = frame_;
        }
        // Looks the name up without clipFor, so an unknown name is not reported from here.
        const std::optional<ClipId> id = clipNamed(source.clip);
        // A muted or zero-volume source cannot take the music from an audible one. The settings'
        // music level is left out, so turning it down does not change the choice.
        if (memory.playingSince != 0 && id && isMusic(*id) &&
            sourceGain(source.volume, source.mute, 1.0f) > 0.0f &&
            memory.playingSince >= chosenSince) {
            chosen = source.key;
            chosenSince = memory.playingSince;
        }
    }
    return chosen;
}

void AudioDirector::play(const SourceView& source, const Memory& before, const FrameState& state,
                         bool heard, AudioMixer& mixer) {
    const std::optional<ClipId> id = clipFor(source.clip);
    const float gain = heard && id ? sourceGain(source.volume, source.mute, state.of(*id)) : 0.0f;
    if (!id || *id == ClipId::EngineHum || gain <= 0.0f || !source.playing) {
        mixer.stop(source.key);
        return;
    }
    const PcmClip& clip = clips_.clip(*id);
    if (source.loop) {
        // The loop's voice is adjusted while it lives; once it was stopped, retune finds nothing
        // and the loop starts again from its beginning.
        if (!mixer.retune(source.key, gain, 1.0f)) {
            mixer.start({&clip, gain, 1.0f, true, source.key});
        }
        return;
    }
    // Several plays within one frame sound once. A play made during the pause, or while the source
    // is silenced, is already counted in memory_, so it is dropped rather than heard later.
    if (growth(source.plays, before.plays) > 0 && !state.paused) {
        mixer.stop(source.key);
        mixer.start({&clip, gain, 1.0f, false, source.key});
        return;
    }
    mixer.retune(source.key, gain, 1.0f);
}

void AudioDirector::fireOneShot(const SourceView& source, const FrameState& state,
                                AudioMixer& mixer) {
    const std::optional<ClipId> id = clipFor(source.lastOneShot);
    if (state.paused || !id || *id == ClipId::EngineHum) {
        return;
    }
    const float gain = sourceGain(source.volume, source.mute, state.of(*id));
    double& last = lastOneShot_[static_cast<std::size_t>(*id)];
    // The gap is shared by all sources of the same clip and runs from the last one accepted: after
    // 10.00 s, a request at 10.05 is skipped and one at 10.10 sounds.
    if (gain <= 0.0f || state.seconds - last < kOneShotGap) {
        return;
    }
    last = state.seconds;
    // Owner 0 matches no source key, so stopping or retuning the source leaves this voice to play
    // out.
    mixer.start({&clips_.clip(*id), gain, 1.0f, false, 0});
}

void AudioDirector::driveEngine(const std::optional<EngineView>& engine, const FrameState& state,
                                AudioMixer& mixer) {
    const float gain = engine ? sourceGain(engine->volume, engine->mute, state.effects) : 0.0f;
    if (gain <= 0.0f) {
        mixer.stop(kHumOwner);
        return;
    }
    const float share = std::clamp(engine->speedShare, 0.0f, 1.0f);
    if (!mixer.retune(kHumOwner, gain * humGain(share), humRate(share))) {
        mixer.start({&clips_.clip(ClipId::EngineHum), gain * humGain(share), humRate(share), true,
                     kHumOwner});
    }
}

// Sources that were destroyed (or left with their scene) fall silent and are forgotten.
void AudioDirector::forgetGone(AudioMixer& mixer) {
    for (auto it = memory_.begin(); it != memory_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        // The voice must be released here, while its key is still known; after the erase nothing
        // would stop a loop.
        mixer.stop(it->first);
        it = memory_.erase(it);
    }
}

// An unknown name plays the click, and is reported the first time it is heard.
std::optional<ClipId> AudioDirector::clipFor(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    if (const std::optional<ClipId> id = clipNamed(name)) {
        return id;
    }
    if (!unknownNames_.contains(name)) {
        unknownNames_.emplace(name);
        if (log_) {
            log_("audio: no sound for clip \"" + std::string(name) + "\"; it plays the click");
        }
    }
    return ClipId::Click;
}

}  // namespace cs
